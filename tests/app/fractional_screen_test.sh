#!/usr/bin/env bash
# Runs the built program on a virtual X display of 1920 x 1080 at a device
# pixel ratio of 1, then makes a new primary screen of 1280 x 720 whose
# ratio is 1.5 (QT_SCREEN_SCALE_FACTORS names it). The window moves there,
# and the star frame must be drawn at the new ratio: its border closes on
# the right and at the bottom, where a frame still drawn at a whole ratio
# would run past the window and leave no line.
#
# Pixel places are those of the layout of a 1280 x 720 screen at ratio 1.5:
# the frame's right line near x = 1268 and its bottom line near y = 648.
#
# Usage: fractional_screen_test.sh PROGRAM [SHOTS_DIRECTORY]
set -euo pipefail
. "$(dirname "$0")/harness.sh"

# Whether, for some N from $3 to $4, the crop $2 with N put for its place is
# one dark line through its whole length.
line_among() {
  local shot=$1 template=$2 from=$3 to=$4
  for n in $(seq "$from" "$to"); do
    less_than "$(brightest "$shot" "${template//N/$n}")" 0.75 && return 0
  done
  return 1
}

if [ "${1:-}" != "--on-display" ]; then
  program=${1:?usage: fractional_screen_test.sh PROGRAM [SHOTS_DIRECTORY]}
  require_tools xrandr xdotool import convert
  run_again_on_display 1920x1080 90 "$program" "${2:-}"
fi

program=$2
shots=${3:-$TEST_WORKDIR}
QT_SCREEN_SCALE_FACTORS="halvora-fractional=1.5" "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(program_window)
sleep 1

screen_becomes halvora-fractional 1280/339x720/191+0+0 "$window"
sleep 1
shot=$shots/fractional-screen.png
import -window root "$shot"
line_among "$shot" "1x540+N+60" 1262 1274 || fail "the frame's right line is missing: not drawn at ratio 1.5 ($shot)"
line_among "$shot" "1000x1+100+N" 642 654 || fail "the frame's bottom line is missing: not drawn at ratio 1.5 ($shot)"

expect_esc_ends_program "$pid"
echo "fractional_screen_test: the frame took the 1.5 ratio of the screen the window moved to"
