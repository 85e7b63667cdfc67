#!/bin/sh
# The bash completion of tabrix-cli loads in a plain bash and completes the program's commands
# and a command's options, read from the program found on PATH as a user's shell would.
set -u
cli=$(readlink -f "$1")
completion=$(readlink -f "$2")
fail() { echo "FAIL: $*" >&2; exit 1; }

bin=$(mktemp -d) || fail "no temporary folder"
trap 'rm -rf "$bin"' EXIT
ln -s "$cli" "$bin/tabrix-cli"

complete_words() {
    # $1: the word index being completed; the words follow.
    index=$1
    shift
    PATH="$bin:$PATH" bash --norc --noprofile -c '
        . "$0" || exit 3
        complete -p tabrix-cli >/dev/null || exit 4
        index=$1; shift
        COMP_WORDS=("$@"); COMP_CWORD=$index
        _tabrix_cli
        printf "%s\n" "${COMPREPLY[@]}" | sort' "$completion" "$index" "$@"
}

commands=$(complete_words 1 tabrix-cli "") || fail "the completion did not load (exit $?)"
expected=$(printf '%s\n' --help --version anova cashflow convert corr forecast passkey primes \
    random stats tables ttest | sort)
[ "$commands" = "$expected" ] || fail "commands: got [$commands]"

partial=$(complete_words 1 tabrix-cli "co") || fail "partial command"
[ "$partial" = "$(printf 'convert\ncorr')" ] || fail "co: got [$partial]"

options=$(complete_words 2 tabrix-cli random "--s") || fail "options"
[ "$options" = "$(printf -- '--seed\n--sets\n--start')" ] || fail "random --s: got [$options]"

pretty=$(complete_words 3 tabrix-cli stats data.csv "--pr") || fail "common options"
[ "$pretty" = "--pretty" ] || fail "stats --pr: got [$pretty]"

# A file argument completes to files.
touch "$bin/sales.csv"
files=$(cd "$bin" && complete_words 2 tabrix-cli stats "sal") || fail "files"
[ "$files" = "sales.csv" ] || fail "stats sal: got [$files]"
echo "bash completion of tabrix-cli: ok"
