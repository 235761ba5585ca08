#!/usr/bin/env bash
# Screensaver mode in another program's window: xlogo's window is handed to
# the built program through XSCREENSAVER_WINDOW, as a screensaver daemon does.
#
# - Stars of all five level-1 colours appear inside xlogo's window, and no
#   star colour anywhere else on the screen; the program maps no window of
#   its own outside xlogo's, and a click on the field reaches xlogo's window
#   beneath it.
# - After xlogo's window grows, the field fills the new area and stars
#   appear there.
# - SIGTERM, SIGINT and SIGHUP each end the program with status 0 within a
#   second; so does destroying xlogo's window, with no X error reported.
# - The window named by --window-id, in decimal or hex, works the same.
# - A window id that names no window: one line on stderr, status 2.
# - At a device pixel ratio of 2 the field still fills xlogo's window exactly.
# - With --root, xlogo's window marked as the virtual root (as screensaver
#   daemons of old mark theirs) is found and drawn into.
# Every wait is bounded, so the test cannot hang.
#
# Usage: foreign_window_test.sh PROGRAM SET_VIRTUAL_ROOT
set -euo pipefail
. "$(dirname "$0")/harness.sh"

if [ "${1:-}" != "--on-display" ]; then
  program=${1:?usage: foreign_window_test.sh PROGRAM SET_VIRTUAL_ROOT}
  set_virtual_root=${2:?usage: foreign_window_test.sh PROGRAM SET_VIRTUAL_ROOT}
  require_tools xlogo xdotool xwininfo xev import convert
  run_again_on_display 800x600 120 "$program" "$set_virtual_root"
fi

program=$2
set_virtual_root=$3
workdir=$TEST_WORKDIR
# Qt's own notice about a missing runtime folder would blur the one-line check.
export XDG_RUNTIME_DIR=$workdir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
xlogo_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xlogo_pid" ] && kill "$xlogo_pid" 2>/dev/null
  true
}
trap cleanup EXIT

# Polls up to five seconds until every level-1 colour shows in the area.
wait_for_stars_in() {
  local area=$1 missing
  for _ in $(seq 25); do
    import -window root "$workdir/screen.png"
    missing=$(missing_level1_colours "$workdir/screen.png" "$area")
    [ -z "$missing" ] && return 0
    sleep 0.2
  done
  fail "level-1 colours${missing} not seen in $area"
}
expect_end_with_0() {
  expect_program_ends "$program_pid" "$1"
  program_pid=""
}
# xlogo's window on the screen, inside its border: WxH+X+Y.
xlogo_area() {
  # xwininfo gives the corner outside the border.
  xwininfo -id "$xlogo_window" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } /Border width:/ { b = $NF }
    END { printf "%dx%d+%d+%d\n", w, h, x + b, y + b }'
}
# Nothing outside xlogo's window: the rest of the screen is the bare root.
expect_no_stars_outside_xlogo() {
  local area outside
  area=$(xlogo_area)
  import -window root "$workdir/screen.png"
  # The screen with xlogo's window painted black.
  convert "$workdir/screen.png" \( -size "${area%%+*}" xc:black \) -geometry "+${area#*+}" -composite \
    "$workdir/outside.png"
  outside=$(convert "$workdir/outside.png" -unique-colors txt:-)
  for colour in "${level1_colours[@]}"; do
    grep -qi "#$colour " <<<"$outside" && fail "level-1 colour #$colour seen outside xlogo's window ($area)"
  done
  true
}
# The program's window inside xlogo's covers all of it, no more and no less.
expect_field_fills_xlogo() {
  local area field
  area=$(xlogo_area)
  field=$(xwininfo -id "$xlogo_window" -children | awk '/"The Halvora"/ { print $(NF - 1) }')
  [ "${field%%+*}" = "${area%%+*}" ] || fail "the field's window is ${field:-missing}, xlogo's is ${area%%+*}"
}
start_xlogo() {
  xlogo -geometry 300x200+100+80 2>/dev/null &
  xlogo_pid=$!
  xlogo_window=$(timeout 10 xdotool search --sync --pid "$xlogo_pid" --classname xlogo | head -n 1) ||
    fail "xlogo opened no window"
}
# The program drawing into xlogo's window: named in XSCREENSAVER_WINDOW, or
# with the arguments given.
start_program() {
  if [ $# -eq 0 ]; then
    XSCREENSAVER_WINDOW=$xlogo_window "$program" 2>"$workdir/stderr" &
  else
    "$program" "$@" 2>"$workdir/stderr" &
  fi
  program_pid=$!
}

start_xlogo
start_program
wait_for_stars_in "$(xlogo_area)"

expect_no_stars_outside_xlogo
for child in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
  xwininfo -id "$child" | grep -q 'IsViewable' || continue
  [ "$child" = "$(printf '0x%x' "$xlogo_window")" ] || fail "a window other than xlogo's is mapped on the root: $child"
done

# xlogo draws in a window of its own inside its top-level one, beneath the field.
inner=$(xwininfo -id "$xlogo_window" -children | awk '/^ +0x/ {print $1}' | tail -n 1)
timeout 5 xev -id "$inner" -event button >"$workdir/clicks" 2>&1 &
xev_pid=$!
sleep 0.5
IFS='x+' read -r width height left top <<<"$(xlogo_area)"
xdotool mousemove $((left + width / 2)) $((top + height / 2)) click 1
sleep 0.5
kill "$xev_pid" 2>/dev/null || true
grep -q ButtonPress "$workdir/clicks" || fail "a click on the field did not reach xlogo's window"

# Grown by 300 x 200 pixels: stars in the new strip to the right and below.
xdotool windowsize "$xlogo_window" 600 400
IFS='x+' read -r width height left top <<<"$(xlogo_area)"
[ "$width" -eq 600 ] && [ "$height" -eq 400 ] || fail "xlogo's window did not grow"
wait_for_stars_in "300x400+$((left + 300))+$top"
wait_for_stars_in "600x200+$left+$((top + 200))"
expect_field_fills_xlogo
expect_no_stars_outside_xlogo

kill -TERM "$program_pid"
expect_end_with_0 SIGTERM
# The same window named on the command line, in decimal and in hex.
start_program --window-id "$xlogo_window"
wait_for_stars_in "$(xlogo_area)"
kill -INT "$program_pid"
expect_end_with_0 SIGINT
start_program --window-id "$(printf '0x%x' "$xlogo_window")"
wait_for_stars_in "$(xlogo_area)"
kill -HUP "$program_pid"
expect_end_with_0 SIGHUP

QT_SCALE_FACTOR=2 start_program
wait_for_stars_in "$(xlogo_area)"
expect_field_fills_xlogo
kill -TERM "$program_pid"
expect_end_with_0 "SIGTERM at a device pixel ratio of 2"

start_program
wait_for_stars_in "$(xlogo_area)"
kill "$xlogo_pid"
wait "$xlogo_pid" 2>/dev/null || true
xlogo_pid=""
expect_end_with_0 "xlogo's window went away"
grep -i 'error' "$workdir/stderr" && fail "the program reported errors after its window went away"

start_xlogo
"$set_virtual_root" "$xlogo_window"
start_program --root
wait_for_stars_in "$(xlogo_area)"
expect_no_stars_outside_xlogo
kill -TERM "$program_pid"
expect_end_with_0 "SIGTERM with --root"

# An id that names no window, from either source: one line naming it, status 2.
for source in environment option; do
  status=0
  if [ "$source" = environment ]; then
    XSCREENSAVER_WINDOW=0x7ffffff "$program" 2>"$workdir/stderr" || status=$?
  else
    "$program" --window-id 0x7ffffff 2>"$workdir/stderr" || status=$?
  fi
  [ "$status" -eq 2 ] || fail "a window id that names no window ($source) gave status $status"
  [ "$(wc -l <"$workdir/stderr")" -eq 1 ] && grep -q 0x7ffffff "$workdir/stderr" ||
    fail "a window id that names no window ($source) did not give one line naming it: $(cat "$workdir/stderr")"
done
echo "foreign_window_test: stars only inside xlogo's window, follow its size, end with status 0"
