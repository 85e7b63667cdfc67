#!/usr/bin/env bash
# tabrix-cli stats --json against R's data.table on the same CSV file of 10^6 records of 10 fields
# (about 70 MB, as a spreadsheet or a script writes it): the summary figures of one field, each
# program started afresh (reading the file included), best of three runs each, side by side,
# with the peak memory of each. Every run's exit status is checked and both programs' figures
# must agree before anything is reported.
# Needs Rscript and data.table (Debian packages r-base-core, r-cran-data.table) and GNU time.
#   bench/cli_vs_r.sh [path/to/tabrix-cli] [records]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$top/build/apps/tabrix-cli}
records=${2:-1000000}
. "$top/bench/need_tools.sh"
need_tools Rscript /usr/bin/time "$cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/sales.csv

awk -v n="$records" 'BEGIN { srand(7); printf "id";
    for (f = 1; f <= 9; f++) printf ",f%d", f; printf "\n";
    for (i = 1; i <= n; i++) { printf "r%d", i;
        for (f = 1; f <= 9; f++) printf ",%.2f", 1000 * rand(); printf "\n" } }' > "$data"

# Runs a command three times; prints "seconds peak-kB" of the fastest run. Fails on any exit
# status but 0, keeping the command's output in $work/out.
best() {
    local best_time= best_rss=
    for _ in 1 2 3; do
        if ! /usr/bin/time -f "%e %M" -o "$work/time" "$@" >"$work/out" 2>"$work/err"; then
            echo "FAILED: $* (exit status $?)" >&2
            cat "$work/err" >&2
            exit 1
        fi
        read -r t rss <"$work/time"
        if [ -z "$best_time" ] || awk "BEGIN { exit !($t < $best_time) }"; then
            best_time=$t
            best_rss=$rss
        fi
    done
    echo "$best_time $best_rss"
}

read -r cli_time cli_rss < <(best "$cli" stats --json "$data" f3)
cli_out=$(cat "$work/out")
read -r r_time r_rss < <(best Rscript -e "
    suppressMessages(library(data.table))
    x <- fread('$data', select = 'f3')\$f3
    m <- mean(x); d <- x - m
    cat(sprintf('%d %.17g %.17g %.17g %.17g %.17g %.17g', length(x), m, sd(x), median(x),
                min(x), max(x), mean(d^3)))")
r_out=$(cat "$work/out")

# The same figures, or the comparison means nothing.
read -r n mean sd median min max m3 <<<"$r_out"
echo "$cli_out" | python3 -c "
import json, sys
o = json.load(sys.stdin)['summaries'][0]
r = dict(zip(['n', 'mean', 'sd', 'median', 'min', 'max', 'm3'], map(float, sys.argv[1:])))
for key, value in r.items():
    if abs(o[key] - value) > 1e-9 * max(1.0, abs(value)):
        sys.exit('figures differ: %s is %r in tabrix-cli, %r in R' % (key, o[key], value))
" "$n" "$mean" "$sd" "$median" "$min" "$max" "$m3"

threads=$(Rscript -e 'suppressMessages(library(data.table)); cat(getDTthreads())')
echo "file: $records records x 10 fields, $(du -m "$data" | cut -f1) MB"
echo "tabrix-cli stats --json f3:         ${cli_time} s, peak ${cli_rss} kB"
echo "R data.table fread + figures (${threads} threads): ${r_time} s, peak ${r_rss} kB"
echo "$cli_time $r_time" | awk '{ printf "tabrix-cli takes %.2f times the time of R\n", $1 / $2 }'
