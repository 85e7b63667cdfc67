# Shell functions the end-to-end scripts use inside their virtual display to find windows by title
# and to keep screenshots (into $SHOTS when it is set). Sourced, not run.

wait_for() { # wait_for TITLE: the id of a visible window of that exact title
    # Up to a minute: a first start copies the installed tree, and a machine running other
    # suites beside this one can make that slow.
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && {
            echo "$id"
            return 0
        }
        sleep 0.2
    done
    [ -z "${SHOTS:-}" ] || import -window root "$SHOTS/failure.png"
    echo "no window \"$1\" appeared" >&2
    return 1
}

gone() { # gone TITLE: succeeds once no visible window has that title
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    echo "window \"$1\" stayed" >&2
    return 1
}

shot() { [ -z "${SHOTS:-}" ] || import -window root "$SHOTS/$1.png"; }
