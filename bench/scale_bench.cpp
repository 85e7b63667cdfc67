// Figures of the real tabrix, at 10^5 x 10 and 10^6 x 10 cells of office values:
// peak memory in bytes per cell after a load (above the start screen) and added by a sort with
// merge, the times of load, save and sort with merge, and GNU sort on the same key of the same
// data. Each run of the program is a process of its own (vorn_scale_probe); the best time of
// VORN_SCALE_RUNS runs (3 unless set) counts, and the largest memory.
//
// GNU sort reads the same records as tab-separated lines: `sort -t TAB -f -s -k3,3`, field 3
// being the field the program sorts on, in the C.UTF-8 locale, writing to /dev/null.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "office_data.h"

extern char** environ;

namespace {

constexpr int kFields = 10;

int runs() {
    const int n = qEnvironmentVariableIntValue("VORN_SCALE_RUNS");
    return n > 0 ? n : 3;
}

// Runs a program, its output read whole; answers the output and the seconds it took.
QByteArray run(const std::vector<std::string>& args, double& seconds,
               const std::vector<std::string>& extraEnv = {}) {
    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> envStrings;
    for (char** e = environ; *e != nullptr; ++e) {
        envStrings.emplace_back(*e);
    }
    envStrings.insert(envStrings.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& e : envStrings) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    close(out[1]);
    QByteArray output;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, n);
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[0] + " failed");
    }
    return output;
}

QMap<QByteArray, double> values(const QByteArray& line) {
    QMap<QByteArray, double> map;
    for (const QByteArray& pair : line.trimmed().split(' ')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq > 0) {
            map.insert(pair.left(eq), pair.mid(eq + 1).toDouble());
        }
    }
    return map;
}

std::string probePath() {
    return QFileInfo(QStringLiteral("/proc/self/exe"))
        .canonicalFilePath()
        .replace(QStringLiteral("vorn_bench"), QStringLiteral("vorn_scale_probe"))
        .toStdString();
}

void BM_RealTabrixAtScale(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString native = dir.filePath(QStringLiteral("office.txt"));
    const QString lines = dir.filePath(QStringLiteral("office.tsv"));
    const vorn::bench::OfficeFiles files =
        vorn::bench::writeOfficeFiles(native, lines, records, kFields);
    QMap<QByteArray, double> best;
    const auto keep = [&best](const QByteArray& name, double value, bool largest) {
        const auto it = best.find(name);
        if (it == best.end()) {
            best.insert(name, value);
        } else {
            *it = largest ? std::max(*it, value) : std::min(*it, value);
        }
    };
    for (auto _ : state) {
        for (int i = 0; i < runs(); ++i) {
            double seconds = 0;
            const QMap<QByteArray, double> probe =
                values(run({probePath(), native.toStdString(), std::to_string(records),
                            std::to_string(kFields)},
                           seconds));
            for (auto it = probe.begin(); it != probe.end(); ++it) {
                keep(it.key(), it.value(), !it.key().endsWith("_s"));
            }
            double gnu = 0;
            run({"sort", "-t", "\t", "-f", "-s", "-k3,3", "-o", "/dev/null", lines.toStdString()},
                gnu, {"LC_ALL=C.UTF-8"});
            keep("gnu_sort_s", gnu, false);
        }
    }
    for (auto it = best.begin(); it != best.end(); ++it) {
        state.counters[it.key().toStdString()] = it.value();
    }
    state.counters["sort_vs_gnu"] = best.value("sort_s") / best.value("gnu_sort_s");
    state.counters["file_MB"] = static_cast<double>(files.nativeBytes) / 1e6;
}

BENCHMARK(BM_RealTabrixAtScale)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
