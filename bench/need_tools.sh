# Sourced by the benchmark scripts that run peers beside tabrix: stops with status 2 and the
# Debian packages to install when a program they run, or R's data.table, is missing.
#   need_tools PROGRAM...
need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing: build it, or apt-get install r-base-core r-cran-data.table" \
                "time xvfb" >&2
            exit 2
        }
    done
    Rscript -e 'library(data.table)' >/dev/null 2>&1 || {
        echo "data.table is missing: apt-get install r-cran-data.table" >&2
        exit 2
    }
}
