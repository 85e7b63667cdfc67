#!/usr/bin/env bash
# Starts the real webrova on a virtual display and works it from the keyboard as a user would:
# a note typed in the Thought Pad is saved, recalled, found by a word in the search window and
# printed, and the printout (a PDF, since no printer is installed) holds it.
# Usage: webrova_thoughts_xvfb.sh WEBROVA INSTALLED_DRIVE [SCREENSHOT_DIR]
set -euo pipefail
webrova=$1
installed=$(cd "$2" && pwd)
shots=${3:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VORN_DRIVE="$work/drive" VORN_INSTALL_DRIVE="$installed" HOME="$work"
export WEBROVA="$webrova" SHOTS="$shots" CUPS_SERVER=/nonexistent
# Two old notes around today's, so a date range takes the new one in.
mkdir -p "$VORN_DRIVE/VORN/thoughts"
printf 'New year\r\n' >"$VORN_DRIVE/VORN/thoughts/01-01-2000000.txt"
printf 'Far ahead\r\n' >"$VORN_DRIVE/VORN/thoughts/12-31-2099000.txt"

XVFB_WINDOWS="$(cd "$(dirname "$0")" && pwd)/xvfb_windows.sh"
export XVFB_WINDOWS
xvfb-run -a -s "-screen 0 1280x800x24" bash -euo pipefail -c '
. "$XVFB_WINDOWS"
keys() { xdotool key --delay 80 "$@"; sleep 0.5; }

"$WEBROVA" >"$VORN_DRIVE.log" 2>&1 &
pid=$!
main=$(wait_for "Welcome to the Roamly")
xdotool windowfocus --sync "$main"
sleep 0.5
# The pad has the keyboard: replace its text, then Tab to Save.
keys ctrl+a BackSpace
xdotool type --delay 30 "Remember the birthday of Zoe"
keys Tab space
# Clear, then Recall all past thoughts.
keys Tab Tab space
recall=$(wait_for "My past thoughts")
sleep 0.5
shot xvfb-recall
# Show the first thought, then on to Find a thought (Show, Delete, Find).
keys Down Return
keys Tab Tab Tab space
search=$(wait_for "Find a thought")
sleep 0.5
xdotool type --delay 30 "ZOE"
keys Tab ctrl+a
xdotool type --delay 30 "01-01-2000"
keys Tab ctrl+a
xdotool type --delay 30 "12-31-2099"
# Case Sensitive? stays off; Find.
keys Tab Tab space
# The hit list: pick the first hit and show it, then Clear Text, Print this thought.
keys Tab Down Return
shot xvfb-search
keys Tab Tab Tab space
# Printing may take a while on a busy machine: wait for the file, not for a fixed time.
for _ in $(seq 1 100); do
    ls "$VORN_DRIVE"/VORN/Print/*.pdf >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 0.5
shot xvfb-printed
# The message saying where the printout went.
keys Return
kill "$pid"
wait "$pid" 2>/dev/null || true
'

note=$(grep -l "Remember the birthday of Zoe" "$VORN_DRIVE/VORN/thoughts/"* || true)
[ -n "$note" ] || { echo "the note was not saved" >&2; exit 1; }
pdf=$(ls "$VORN_DRIVE"/VORN/Print/*.pdf 2>/dev/null | head -n 1 || true)
[ -n "$pdf" ] || { echo "nothing was printed" >&2; cat "$VORN_DRIVE.log" >&2; exit 1; }
text=$(pdftotext -layout "$pdf" - | tr -s " ")
grep -q "This thought/note was saved on: $(date +%m-%d-%Y)" <<<"$text" ||
    { echo "printout lacks the date line: $text" >&2; exit 1; }
grep -q "Remember the birthday of Zoe" <<<"$text" ||
    { echo "printout lacks the note: $text" >&2; exit 1; }
echo "thought pad under Xvfb: passed"
