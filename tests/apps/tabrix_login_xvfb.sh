#!/usr/bin/env bash
# Starts the real tabrix on a virtual display, as a user would: a wrong password is refused with
# the "Login" message, the factory password opens "Tabrix StartUp", and the password file then
# holds a hash. Usage: tabrix_login_xvfb.sh TABRIX INSTALLED_DRIVE [SCREENSHOT_DIR]
# With INSTALLED_DRIVE "-" the program finds its install tree by itself, as an installed one must.
set -euo pipefail
tabrix=$1
shots=${3:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VORN_DRIVE="$work/drive" HOME="$work"
unset VORN_INSTALL_DRIVE
if [ "$2" != "-" ]; then
    VORN_INSTALL_DRIVE=$(cd "$2" && pwd)
    export VORN_INSTALL_DRIVE
fi
export TABRIX="$tabrix" SHOTS="$shots"

XVFB_WINDOWS="$(cd "$(dirname "$0")" && pwd)/xvfb_windows.sh"
export XVFB_WINDOWS
xvfb-run -a -s "-screen 0 1280x800x24" bash -euo pipefail -c '
. "$XVFB_WINDOWS"

"$TABRIX" >"$VORN_DRIVE.log" 2>&1 &
pid=$!
login=$(wait_for "Tabrix Login *Tabrix")
xdotool windowfocus --sync "$login"
shot xvfb-login

xdotool type --delay 30 "bolk82"
xdotool key Return
wait_for "Login" >/dev/null
# A window is found as soon as it is mapped; give it a moment to take the keyboard.
sleep 0.5
shot xvfb-wrong-password
xdotool key Return
sleep 0.5
gone "Login"
xdotool windowfocus --sync "$login"
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "BOLK82"
sleep 0.3
xdotool key Return
wait_for "Tabrix StartUp" >/dev/null
sleep 0.5
shot xvfb-start-screen
kill "$pid"
wait "$pid" 2>/dev/null || true
'

file="$VORN_DRIVE/VORN/Bolk82/BOlk82.txt"
if ! grep -q "^\"\$argon2id\\$" "$file" || grep -q "BOLK82" "$file"; then
    echo "password file does not hold a hash: $(cat "$file")" >&2
    exit 1
fi
echo "login under Xvfb: passed"
