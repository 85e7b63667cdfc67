#!/usr/bin/env bash
# The real tabrix's load + save + sort with merge (vorn_scale_probe) beside GNU sort and R's
# data.table (one thread) on the same office data and the same key, at 10^6 and 10^7 cells (10
# fields), in the same rounds: each round runs every program once, the minimum of the rounds
# counts. Prints each figure and the ratios the scale work is held to. Run by hand, not by ctest:
#   bench/peers_at_scale.sh [build-dir] [rounds]
# The key is field 3, a word+number code ("Kaber-417"); GNU sort sorts the same records as
# tab-separated lines with `sort -f -s -k3,3` and writes them, data.table reads the same lines
# (fread), writes them (fwrite) and orders them on the upper-cased key (setorderv, stable).
# "windows" is the same probe on an X display (Xvfb) with the accessibility bridge switched on;
# "bare" a plain C++ read of the native file in large blocks, each line split into its item.
# Needs Rscript with data.table (r-base-core, r-cran-data.table), GNU time and xvfb-run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
rounds=${2:-3}
bench=$build/bench
. "$top/bench/need_tools.sh"
need_tools Rscript /usr/bin/time xvfb-run "$bench/vorn_scale_probe" "$bench/vorn_office_files" \
    "$bench/vorn_bare_split"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/dt.R" <<'RCODE'
suppressMessages(library(data.table))
setDTthreads(1)
args <- commandArgs(trailingOnly = TRUE)
t0 <- proc.time()[["elapsed"]]
x <- fread(args[1], sep = "\t", header = FALSE, quote = "")
t1 <- proc.time()[["elapsed"]]
fwrite(x, args[2], sep = "\t", col.names = FALSE, quote = FALSE)
t2 <- proc.time()[["elapsed"]]
x[, key__ := toupper(V3)]
setorderv(x, "key__")
x[, key__ := NULL]
t3 <- proc.time()[["elapsed"]]
cat(sprintf("dt_load_s=%.4f dt_save_s=%.4f dt_sort_s=%.4f dt_s=%.4f dt_threads=%d\n",
            t1 - t0, t2 - t1, t3 - t2, t3 - t0, getDTthreads()))
RCODE

# Keeps the smallest value of each name=value pair seen (the largest for peaks).
keep() {
    local file=$1
    shift
    for pair in "$@"; do
        local name=${pair%%=*} value=${pair#*=}
        local old
        old=$(grep "^$name " "$file" 2>/dev/null | cut -d' ' -f2 || true)
        if [ -z "$old" ] || awk -v n="$name" -v a="$value" -v b="$old" \
            'BEGIN { exit !((n ~ /peak|resident/) ? a > b : a < b) }'; then
            grep -v "^$name " "$file" >"$file.new" 2>/dev/null || true
            echo "$name $value" >>"$file.new"
            mv "$file.new" "$file"
        fi
    done
}
seconds() { awk '{ print $1 }' "$1"; }
probe_line() { grep '^load_s=' "$1"; }

run_size() {
    local records=$1 cells=$2 best=$work/best.$2
    : >"$best"
    "$bench/vorn_office_files" "$records" 10 "$work/n.txt" "$work/n.tsv" >/dev/null
    for ((round = 1; round <= rounds; round++)); do
        QT_QPA_PLATFORM=offscreen "$bench/vorn_scale_probe" "$work/n.txt" "$records" 10 \
            >"$work/probe" 2>/dev/null
        local line
        line=$(probe_line "$work/probe")
        # shellcheck disable=SC2086
        keep "$best" $line
        read -r -a pairs <<<"$(echo "$line" | tr ' ' '\n' | grep -E '^(load|save|sort)_s=' |
            awk -F= '{ s += $2 } END { printf "job_s=%.4f", s }')"
        keep "$best" "${pairs[@]}"
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
            env QT_QPA_PLATFORM=xcb "$bench/vorn_scale_probe" "$work/n.txt" "$records" 10 \
            >"$work/probe" 2>/dev/null
        line=$(probe_line "$work/probe")
        keep "$best" "$(echo "$line" | tr ' ' '\n' | grep -E '^(load|save|sort)_s=' |
            awk -F= '{ s += $2 } END { printf "windows_job_s=%.4f", s }')"
        LC_ALL=C.UTF-8 /usr/bin/time -f "%e" -o "$work/t" \
            sort -t "$(printf '\t')" -f -s -k3,3 -o "$work/sorted.tsv" "$work/n.tsv"
        keep "$best" "gnu_sort_s=$(seconds "$work/t")"
        # shellcheck disable=SC2046
        keep "$best" $(Rscript "$work/dt.R" "$work/n.tsv" "$work/dt.tsv")
        keep "$best" "$("$bench/vorn_bare_split" "$work/n.txt" | tr ' ' '\n' |
            sed -n 's/^seconds=/bare_s=/p')"
    done
    echo "== $cells cells ($records records x 10 fields, $(du -m "$work/n.txt" | cut -f1) MB" \
        "native file), minimum of $rounds rounds"
    sort "$best" | awk '{ printf "  %-28s %s\n", $1, $2 }'
    awk '{ v[$1] = $2 } END {
        printf "  job / data.table           %.2fx\n", v["job_s"] / v["dt_s"]
        printf "  job / GNU sort             %.2fx\n", v["job_s"] / v["gnu_sort_s"]
        printf "  load / bare read+split     %.2fx\n", v["load_s"] / v["bare_s"]
        printf "  windows / probe            %.2fx\n", v["windows_job_s"] / v["job_s"]
    }' "$best"
}

run_size 100000 1000000
run_size 1000000 10000000
echo "== growth for 10x the data (10^6 -> 10^7 cells)"
join <(sort "$work/best.1000000") <(sort "$work/best.10000000") |
    awk '$1 ~ /^(load|save|sort|job)_s$/ { printf "  %-28s %.1fx\n", $1, $3 / $2 }'

# The largest matrix a grid takes: 20 million cells, (records + 1) x (fields + 1).
records=1818180
"$bench/vorn_office_files" "$records" 10 "$work/n.txt" "$work/n.tsv" >/dev/null
/usr/bin/time -f "%M" -o "$work/rss" env QT_QPA_PLATFORM=offscreen \
    "$bench/vorn_scale_probe" "$work/n.txt" "$records" 10 >"$work/probe" 2>/dev/null
echo "== 20 million cells ($records records x 10 fields)"
echo "  $(probe_line "$work/probe")"
awk '{ printf "  process peak                 %.0f MB\n", $1 / 1024 }' "$work/rss"
