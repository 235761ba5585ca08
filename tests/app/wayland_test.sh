#!/usr/bin/env bash
# Runs the built program on Wayland, under Debian's reference compositor.
#
# 1. On the headless compositor with its panel, at 1920 x 1080: the window
#    must cover the output, panel included: the frame's outline starts at the
#    top-left corner, and the three buttons and the interval text are drawn
#    whole along the bottom edge.
# 2. On a compositor with a seat (its X11 back end on a virtual X display, so
#    that keys can be sent to it): Alt+R opens the first prompt over the
#    window, Esc cancels it, and Esc ends the program with status 0.
#
# Pixel places are those of the layout of a 1920 x 1080 screen at 96 DPI:
# the frame at (7, 7), its top line lower by half a caption line; the buttons
# from y = 1040 to 1072 at x = 1609, 1713 and 1816, 97 wide; the interval
# text at (7, 1048), 168 x 23. The screenshots are kept in SHOTS_DIRECTORY
# when one is given.
#
# Usage: wayland_test.sh PROGRAM [SHOTS_DIRECTORY]
set -euo pipefail
. "$(dirname "$0")/harness.sh"

wait_for_socket() {
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$1" ] && return 0
    sleep 0.1
  done
  return 1
}

headless_part() {
  local program=$1 work=$2 shots=$3
  weston --backend=headless-backend.so --use-pixman --width=1920 --height=1080 \
    --socket=headless --idle-time=0 --debug >"$work/weston-headless.log" 2>&1 &
  local compositor=$!
  wait_for_socket headless || fail "the headless compositor did not start"

  WAYLAND_DISPLAY=headless QT_QPA_PLATFORM=wayland "$program" >"$work/program-headless.log" 2>&1 &
  local program_pid=$!

  # Shots until the window is drawn (the middle of the output shows the
  # frame's light background, not the compositor's dark one), and one more.
  local shot="" drawn=0
  for _ in $(seq 40); do
    sleep 0.5
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended on Wayland: $(cat "$work/program-headless.log")"
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && WAYLAND_DISPLAY=headless weston-screenshooter) || fail "no screenshot from the compositor"
    shot=$(ls "$work"/wayland-screenshot-*.png)
    [ "$drawn" -eq 1 ] && break
    less_than 0.8 "$(darkest "$shot" 1x1+960+540)" && drawn=1
  done
  cp "$shot" "$shots/wayland-headless.png"
  shot=$shots/wayland-headless.png
  kill "$program_pid" "$compositor"
  wait "$program_pid" "$compositor" 2>/dev/null || true

  less_than 0.8 "$(darkest "$shot" 1920x6+0+0)" || fail "the top edge is not the window's: the panel shows ($shot)"
  less_than "$(darkest "$shot" 1x900+7+100)" 0.8 || fail "the frame's left line is not at x = 7 ($shot)"
  less_than "$(darkest "$shot" 1500x20+200+7)" 0.8 || fail "the frame's top line is not near the top ($shot)"
  local left row
  for left in 1609 1713 1816; do
    for row in 1040 1072; do
      less_than "$(darkest "$shot" "89x1+$((left + 4))+$row")" 0.8 ||
        fail "the button at x = $left lacks its line at y = $row, so it is not drawn whole ($shot)"
    done
    less_than "$(darkest "$shot" "81x20+$((left + 8))+1046")" 0.5 || fail "the button at x = $left has no caption ($shot)"
  done
  less_than "$(darkest "$shot" 168x23+7+1048)" 0.5 || fail "the interval text is not drawn ($shot)"
  echo "wayland_test: headless: the window covers the output; the buttons and the interval text are whole at the bottom"
}

# Pixels of pure white inside the frame, where no star is ever white: the
# input line of an open prompt.
white_in_frame() {
  import -window root "$1"
  convert "$1" -crop 1860x900+30+60 +repage -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:
}

# The surface that holds the program's keyboard focus now, from the last
# keyboard enter or leave the program was sent (its WAYLAND_DEBUG log $1):
# "wl_surface@N", or nothing while no surface of it has the keyboard.
keyboard_surface() {
  { grep -oE 'wl_keyboard@[0-9]+\.(enter\([0-9]+, wl_surface@[0-9]+|leave\()' "$1" || true; } | tail -n 1 |
    grep -oE 'wl_surface@[0-9]+' || true
}

# Polls up to ten seconds until the keyboard is on surface $2 (or, with
# "not" as $3, on a surface other than $2), as the program's log $1 tells.
wait_for_keyboard() {
  local log=$1 surface=$2 negate=${3:-} now
  for _ in $(seq 100); do
    now=$(keyboard_surface "$log")
    if [ -z "$negate" ]; then
      [ "$now" = "$surface" ] && return 0
    else
      [ -n "$now" ] && [ "$now" != "$surface" ] && return 0
    fi
    sleep 0.1
  done
  return 1
}

seat_part() {
  local program=$1 work=$2 shots=$3
  # The compositor fades a closed prompt out and hands the keyboard back to
  # the window only when the fade ends, about a second later; keys sent
  # meanwhile are lost. Without the animations the keyboard comes back at once.
  printf '[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n' \
    >"$work/weston-seat.ini"
  weston --backend=x11-backend.so --use-pixman --width=1920 --height=1080 \
    --socket=seat --idle-time=0 --debug --config="$work/weston-seat.ini" >"$work/weston-seat.log" 2>&1 &
  # This part runs in a process of its own under a time limit: whatever way
  # it ends, the compositor and the program must not outlive it.
  trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
  trap 'exit 1' TERM INT
  wait_for_socket seat || fail "the compositor on X11 did not start"
  # Without a window manager the keys go to the X window under the pointer.
  xdotool mousemove 960 540

  # This run ends the program normally, so a sanitizer build checks it for
  # leaks. The Mesa driver that Qt's Wayland platform loads is unloaded by
  # then: only full stacks reach the library that tests/lsan.supp names.
  # The protocol log of the client library tells which of the program's
  # surfaces the compositor gave the keyboard: each key waits until it is
  # where the key must go, however long the compositor takes on a busy machine.
  LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0 WAYLAND_DEBUG=client \
    WAYLAND_DISPLAY=seat QT_QPA_PLATFORM=wayland "$program" >"$work/program-seat.log" 2>&1 &
  local program_pid=$!
  local shot=$work/seat.png
  # Until the window is drawn: the middle of the output shows the frame's
  # light background, not the compositor's dark one.
  local drawn=0
  for _ in $(seq 60); do
    sleep 0.5
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended on Wayland: $(cat "$work/program-seat.log")"
    import -window root "$shot"
    if less_than 0.8 "$(darkest "$shot" 1x1+960+540)"; then
      drawn=1
      break
    fi
  done
  [ "$drawn" -eq 1 ] || fail "the window was never drawn ($shot)"
  sleep 1
  [ "$(white_in_frame "$shot")" -lt 500 ] || fail "white inside the frame before any prompt ($shot)"
  local main_surface
  for _ in $(seq 100); do
    main_surface=$(keyboard_surface "$work/program-seat.log")
    [ -n "$main_surface" ] && break
    sleep 0.1
  done
  [ -n "$main_surface" ] || fail "the window never got the keyboard"

  xdotool key alt+r
  local white=0
  for _ in $(seq 100); do
    sleep 0.2
    white=$(white_in_frame "$shot")
    [ "$white" -ge 2000 ] && break
  done
  cp "$shot" "$shots/wayland-prompt.png"
  [ "$white" -ge 2000 ] || fail "Alt+R showed no prompt over the window ($shots/wayland-prompt.png)"
  wait_for_keyboard "$work/program-seat.log" "$main_surface" not || fail "the prompt never got the keyboard"

  xdotool key Escape
  for _ in $(seq 100); do
    sleep 0.2
    white=$(white_in_frame "$shot")
    [ "$white" -lt 500 ] && break
  done
  [ "$white" -lt 500 ] || fail "Esc did not cancel the prompt ($shot)"

  # The compositor gives the keyboard back to the window in its own time.
  wait_for_keyboard "$work/program-seat.log" "$main_surface" ||
    fail "the keyboard did not come back to the window after the prompt closed"
  # A program that outlives its Esc goes with this part's exit trap.
  expect_esc_ends_program "$program_pid" "$work/program-seat.log"
  echo "wayland_test: with a seat: Alt+R opened the prompt over the window, Esc cancelled it, Esc ended the program"
}

if [ "${1:-}" = "--seat-part" ]; then
  seat_part "$2" "$3" "$4"
  exit 0
fi

program=${1:?usage: wayland_test.sh PROGRAM [SHOTS_DIRECTORY]}
require_tools weston weston-screenshooter Xvfb xdotool import convert
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
  fail "Qt's Wayland platform is missing (qt6-wayland; script/bootstrap installs it)"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; stop_virtual_display; rm -rf "$work"' EXIT
shots=${2:-$work}
# A private runtime directory, so socket names cannot meet another run's.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

headless_part "$program" "$work" "$shots"
start_virtual_display 1920x1080 || exit 1
timeout 90 "$BASH" "$0" --seat-part "$program" "$work" "$shots"
