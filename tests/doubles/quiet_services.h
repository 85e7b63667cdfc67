#pragma once

#include <QString>
#include <optional>

#include "workspace/services.h"

namespace vorn::testing {

// Stands in for the desktop where nobody answers (benchmarks): every message is answered with
// `answer` (OK unless set) and counted, and every file dialog is answered with `path` once one is
// given (cancelled until then). Nothing else is expected of it.
class QuietServices : public Services {
public:
    QString path;
    int messages = 0;
    int answer = kOk;

    int msgBox(const QString&, Buttons, Icon, const QString&) override {
        ++messages;
        return answer;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<int> chooseItem(const QString&, const QString&, const QStringList&) override {
        return 0;
    }
    std::optional<QString> openFileDialog(const FileDialogRequest&) override { return chosen(); }
    std::optional<QString> saveFileDialog(const FileDialogRequest&) override { return chosen(); }
    std::optional<FontChoice> fontDialog(const FontChoice&) override { return std::nullopt; }
    std::optional<OleColor> colorDialog(OleColor) override { return std::nullopt; }
    bool printerSetupDialog(const QString&) override { return false; }
    Printer& printer() override { throw ServiceError("nothing is printed here"); }
    bool shellExecute(const QString&) override { return false; }
    bool startProgram(const QString&, WindowStyle) override { return false; }
    std::optional<QString> registryRead(const QString&, const QString&) override {
        return std::nullopt;
    }
    QString userName() override { return {}; }
    void setBusy(bool) override {}
    void progress(qint64, qint64) override {}

private:
    std::optional<QString> chosen() const {
        if (path.isEmpty()) {
            return std::nullopt;
        }
        return path;
    }
};

}  // namespace vorn::testing
