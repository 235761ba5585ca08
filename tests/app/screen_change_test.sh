#!/usr/bin/env bash
# Runs the built program on a virtual X display of 1920 x 1080 and then makes
# a new primary screen of 1280 x 720 in its top-left corner (a RandR monitor:
# the virtual display itself cannot change its size). The window must take
# the new screen's size with its buttons inside it; full screen must then
# fill just that screen; and when that screen moves away from the desktop's
# corner, the window must go with it.
#
# Pixel places are those of the layout of a 1280 x 720 screen at 96 DPI: the
# buttons from y = 680 to 712 at x = 969, 1073 and 1176, 97 wide.
#
# Usage: screen_change_test.sh PROGRAM [SHOTS_DIRECTORY]
set -euo pipefail
. "$(dirname "$0")/harness.sh"

if [ "${1:-}" != "--on-display" ]; then
  program=${1:?usage: screen_change_test.sh PROGRAM [SHOTS_DIRECTORY]}
  require_tools xrandr xdotool import convert
  run_again_on_display 1920x1080 90 "$program" "${2:-}"
fi

program=$2
shots=${3:-$TEST_WORKDIR}
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(program_window)
sleep 1

screen_becomes halvora-test 1280/339x720/191+0+0 "$window"
sleep 1
shot=$shots/screen-change.png
import -window root "$shot"
# Outside the new screen the window is gone: the bare root window shows.
less_than "$(brightest "$shot" 600x300+1300+750)" 0.1 || fail "the window still covers more than the new screen ($shot)"
for left in 969 1073 1176; do
  for row in 680 712; do
    less_than "$(darkest "$shot" "89x1+$((left + 4))+$row")" 0.8 ||
      fail "the button at x = $left lacks its line at y = $row: not whole inside the new screen ($shot)"
  done
done

# Full screen now fills the new screen: the frame's background reaches its
# bottom-left corner, where the interval text was.
timeout 5 xdotool windowfocus --sync "$window" || fail "the window does not take the keyboard"
xdotool key alt+u
sleep 1
shot=$shots/screen-change-full.png
import -window root "$shot"
less_than 0.8 "$(darkest "$shot" 200x20+20+690)" || fail "full screen does not cover the interval text ($shot)"
less_than "$(brightest "$shot" 600x300+1300+750)" 0.1 || fail "full screen reaches beyond the new screen ($shot)"

# The primary screen moves away from the desktop's corner: the window goes
# with it.
xrandr --delmonitor halvora-test >/dev/null
xrandr --setmonitor halvora-moved 1280/339x720/191+640+360 screen >/dev/null
place=""
for _ in $(seq 50); do
  place=$(xdotool getwindowgeometry "$window" | awk '/Position:/ { print $2 } /Geometry:/ { print $2 }' | paste -sd' ')
  [ "$place" = "640,360 1280x720" ] && break
  sleep 0.1
done
[ "$place" = "640,360 1280x720" ] || fail "the window stands at $place, not on the screen at 640,360 of 1280 x 720"

expect_esc_ends_program "$pid"
echo "screen_change_test: the window took the new 1280 x 720 screen in both layouts, and followed it to 640,360"
