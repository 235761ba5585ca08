#!/usr/bin/env bash
# Runs the built program on a virtual X display the size of a 1920 x 1080
# screen: after two seconds of ticks the star frame must show every level-1
# colour, the window must be kept out of the task bar, and Esc must end the
# program with status 0. Every wait is bounded, so the test cannot hang.
#
# Usage: real_window_test.sh PROGRAM
#
# It runs in two stages: the first starts a virtual display and runs this
# same script on it again (run_again_on_display), and that second run does
# the checks.
set -euo pipefail
. "$(dirname "$0")/harness.sh"

if [ "${1:-}" != "--on-display" ]; then
  run_again_on_display 1920x1080 90 "${1:?usage: real_window_test.sh PROGRAM}"
fi

# Stage two, on the display: start the program and check it.
program=$2
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(program_window)
sleep 2
import -window root "$TEST_WORKDIR/screen.png"

# Inside the frame (7 px in from the screen's edges at 96 DPI; a margin more
# for safety), each level-1 colour must appear exactly.
missing=$(missing_level1_colours "$TEST_WORKDIR/screen.png" 1880x1000+20+20)
[ -z "$missing" ] || fail "level-1 colours$missing not seen in the frame"

grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$(xprop -id "$window" _NET_WM_STATE)" || fail "window is listed in the task bar"

timeout 5 xdotool windowfocus --sync "$window" || fail "window does not take the keyboard"
expect_esc_ends_program "$pid"
echo "real_window_test: frame shows every level-1 colour; Esc ended the program with status 0"
