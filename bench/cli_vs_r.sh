#!/usr/bin/env bash
# tabrix-cli stats --json against R on the same file of 10^6 records: mean, standard deviation
# and median of one field, each program started afresh (reading the file included), best of
# three runs each, side by side. Needs Rscript (Debian package r-base-core).
#   bench/cli_vs_r.sh [path/to/tabrix-cli]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$top/build/apps/tabrix-cli}
if ! command -v Rscript >/dev/null; then
    echo "Rscript is missing: apt-get install r-base-core" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/sales.txt

# The delimited form the importer reads: every value ends with a comma.
awk 'BEGIN { srand(7); printf "Record,Sales,\r\n";
             for (i = 1; i <= 1000000; i++) printf "%d,%.2f,\r\n", i, 1000 + 500 * rand() }' > "$data"

best() {
    local best=
    for _ in 1 2 3; do
        local start end
        start=$(date +%s.%N)
        "$@" > "$work/out" 2>&1
        end=$(date +%s.%N)
        best=$(echo "$start $end ${best:-1e9}" | awk '{ t = $2 - $1; print (t < $3 ? t : $3) }')
    done
    echo "$best"
}

cli_time=$(best "$cli" stats --json "$data" Sales)
cli_out=$(cat "$work/out")
r_time=$(best Rscript -e "x <- read.csv('$data')\$Sales; cat(sprintf('%.17g %.17g %.17g', mean(x), sd(x), median(x)))")
r_out=$(cat "$work/out")

echo "tabrix-cli stats --json: ${cli_time} s   $cli_out" | cut -c1-200
echo "Rscript mean/sd/median:  ${r_time} s   $r_out"
echo "$cli_time $r_time" | awk '{ printf "R takes %.2f times as long as tabrix-cli\n", $2 / $1 }'
