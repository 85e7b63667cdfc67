#!/bin/sh
# tabrix-cli reads standard input ("-") and fails loudly when its output cannot be written.
set -u
cli=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(printf 'id,v\r\na,1\r\nb,3' | "$cli" stats --json - v) || fail "stdin: exit $?"
echo "$out" | grep -q '"n":2' || fail "stdin: $out"
echo "$out" | grep -q '"mean":2' || fail "stdin: $out"

# A full disk: the figures are lost, so the exit status must say so.
if printf 'id,v\na,1\n' | "$cli" stats --json - v >/dev/full 2>/tmp/cli_streams.$$; then
    fail "a write to /dev/full exited 0"
fi
grep -q "could not be written" /tmp/cli_streams.$$ || fail "no message: $(cat /tmp/cli_streams.$$)"
rm -f /tmp/cli_streams.$$

# Binary input through a pipe is refused at once, not read without end.
if head -c 100000000 /dev/zero | "$cli" stats - 1 >/dev/null 2>&1; then
    fail "zeros through a pipe were accepted"
fi

# A workbook through a pipe is read whole from a temporary copy.
out=$(cat "$2/book.xlsx" | "$cli" stats --json - Price) || fail "workbook on stdin: exit $?"
echo "$out" | grep -q '"n":3' || fail "workbook on stdin: $out"
