#!/usr/bin/env bash
# Runs the built program on a virtual X display the size of a 1920 x 1080
# screen: after two seconds of ticks the star frame must show every level-1
# colour, the window must be kept out of the task bar, and Esc must end the
# program with status 0. Every wait is bounded, so the test cannot hang.
#
# Usage: real_window_test.sh PROGRAM
#
# It runs in two stages. Started as above, it makes the display with
# xvfb-run and runs this same script on it once more as
#   real_window_test.sh --on-display PROGRAM WORKDIR
# and that second run does the checks; only the script itself calls it so.
set -euo pipefail

fail() { echo "real_window_test: $*" >&2; exit 1; }

# Stage one: a free virtual display, and this script again on it.
start_display() {
  local program=$1 status=0
  command -v xvfb-run >/dev/null || fail "xvfb-run is missing (script/bootstrap installs it)"
  workdir=$(mktemp -d)
  trap 'rm -rf "$workdir"' EXIT
  timeout 90 xvfb-run -a -s '-screen 0 1920x1080x24' "$BASH" "$0" --on-display "$program" "$workdir" || status=$?
  exit "$status"
}

if [ "${1:-}" != "--on-display" ]; then
  start_display "${1:?usage: real_window_test.sh PROGRAM}"
fi

# Stage two, on the display: start the program and check it.
program=$2
workdir=$3
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --name '^The Halvora$' | head -n 1) || fail "no window appeared"
sleep 2
import -window root "$workdir/screen.png"

# Inside the frame (7 px in from the screen's edges at 96 DPI; a margin more
# for safety), each level-1 colour must appear exactly.
colours=$(convert "$workdir/screen.png" -crop 1880x1000+20+20 +repage -unique-colors txt:-)
for colour in 0000FF FF0000 FFFF00 FF8000 FF00FF; do
  grep -qi "#$colour " <<<"$colours" || fail "level-1 colour #$colour not seen in the frame"
done

grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$(xprop -id "$window" _NET_WM_STATE)" || fail "window is listed in the task bar"

timeout 5 xdotool windowfocus --sync "$window" || fail "window does not take the keyboard"
. "$(dirname "$0")/program_end.sh"
expect_esc_ends_program "$pid"
echo "real_window_test: frame shows every level-1 colour; Esc ended the program with status 0"
