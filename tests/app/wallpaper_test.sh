#!/usr/bin/env bash
# Runs --wallpaper under the real compositors: a headless sway with two
# outputs, Debian's reference compositor (which has no layer shell), and no
# compositor at all.
#
# On sway: each output shows stars of all five level-1 colours and the two
# outputs' pictures differ; a window opened over the background covers it,
# made full screen it leaves the program no frame to paint (no picture sent
# while it stays), and once it closes the field shows again whole (no pixel
# of the window's black left); at scale 2 the stars are twice as wide and their edges blend
# over no more pixels than at scale 1; SIGTERM ends the program with status
# 0, also while it connects to a compositor that has stopped (SIGSTOP); the
# compositor going away ends it with one line and status 1. Without the
# layer shell, and without WAYLAND_DISPLAY: one line each and status 1.
# Outputs that go and come are wallpaper_outputs_test.sh's: this sway cannot
# take one away.
#
# Usage: wallpaper_test.sh PROGRAM STAR_EDGES [SHOTS_DIRECTORY]
set -euo pipefail

. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/sway_session.sh"

program=${1:?usage: wallpaper_test.sh PROGRAM STAR_EDGES [SHOTS_DIRECTORY]}
star_edges=${2:?usage: wallpaper_test.sh PROGRAM STAR_EDGES [SHOTS_DIRECTORY]}
require_tools sway swaymsg grim weston weston-terminal setpriv convert compare

work=$(mktemp -d)
shots=${3:-$work}
mkdir -p "$shots"
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  kill $(jobs -p) 2>/dev/null || true
  stop_sway
  rm -rf "$work"
}
trap cleanup EXIT

# Runs the program to its end with a time limit; its status in `status`, its
# stderr in `said`.
run_to_end() {
  status=0
  said=$(timeout 20 "$@" 2>&1 >/dev/null) || status=$?
}

# The one line a refusal must be: status 1, a single line, naming what it must.
expect_one_line() {
  local what=$1 needle=$2
  [ "$status" -eq 1 ] || fail "$what: status $status, not 1 ($said)"
  [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] || fail "$what: more than one line: $said"
  grep -qF -- "$needle" <<<"$said" || fail "$what: the line does not say '$needle': $said"
}

no_compositor_part() {
  run_to_end env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET "$program" --wallpaper
  expect_one_line "without WAYLAND_DISPLAY" "WAYLAND_DISPLAY is not set"
  echo "wallpaper_test: without WAYLAND_DISPLAY: $said"
  run_to_end env XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=no-such-compositor "$program" --wallpaper
  expect_one_line "with no compositor at WAYLAND_DISPLAY" "cannot reach the Wayland compositor 'no-such-compositor'"
  echo "wallpaper_test: with no compositor at WAYLAND_DISPLAY: $said"
}

no_layer_shell_part() {
  local runtime=$work/weston-runtime
  mkdir -m 0700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket=plain --idle-time=0 \
    >"$work/weston.log" 2>&1 &
  local compositor=$!
  poll_until 10 test -S "$runtime/plain" || fail "weston did not start: $(tail -n 5 "$work/weston.log")"
  run_to_end env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=plain "$program" --wallpaper
  kill "$compositor"
  wait "$compositor" 2>/dev/null || true
  expect_one_line "without the layer shell" "zwlr_layer_shell_v1"
  grep -qF -- "without --wallpaper" <<<"$said" || fail "the line does not suggest the window: $said"
  echo "wallpaper_test: without the layer shell: $said"
}

shot() { grim -o "$1" "$2" || fail "no screenshot of $1"; }
pixels_of() { convert "$1" -fill white +opaque "#$2" -fill black -opaque "#$2" -negate -format '%[fx:int(mean*w*h+0.5)]' info:; }
alive() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(tail -n 20 "$work/program.log")"; }

# The pictures the program has sent to OUTPUT's surface so far, read from
# its log of the protocol (WAYLAND_DEBUG): the output's object by its name,
# the surface by the layer surface made for that output, then its commits.
commits_on() {
  local log=$work/program.log output surface
  output=$(sed -n "s/.*\(wl_output@[0-9]*\)\.name(\"$1\").*/\1/p" "$log" | head -n 1)
  [ -n "$output" ] || fail "no wl_output named $1 in the program's log"
  surface=$(sed -n "s/.*get_layer_surface(new id [^,]*, \(wl_surface@[0-9]*\), $output,.*/\1/p" "$log" | head -n 1)
  [ -n "$surface" ] || fail "no layer surface on $1 in the program's log"
  grep -c -- "-> $surface\.commit()" "$log" || true
}

# Whether OUTPUT shows every level-1 colour in a shot kept in FILE; what is
# missing in `missing`.
shows_stars() {
  alive
  shot "$1" "$2"
  missing=$(missing_level1_colours "$2")
  [ -z "$missing" ]
}
wait_for_stars() { poll_until 10 shows_stars "$1" "$2" || fail "level-1 colours${missing} not seen on $1 ($2)"; }

# Whether a window covers the first output's background in a shot kept in FILE.
covered() {
  shot HEADLESS-1 "$1"
  [ -n "$(missing_level1_colours "$1")" ] && [ "$(pixels_of "$1" 000000)" -gt 100000 ]
}

# Whether the first output shows the whole field again in a shot kept in
# FILE: every level-1 colour and none of the window's black (`black`).
whole_again() {
  alive
  shot HEADLESS-1 "$1"
  black=$(pixels_of "$1" 000000)
  [ "$black" -eq 0 ] && [ -z "$(missing_level1_colours "$1")" ]
}

# Whether a star stands alone in a shot of the first output kept in FILE, at
# least twice `width_1` wide and its edges blended over no more than
# `blend_1` pixels (drawn at scale 2, not the compositor's scaling of a
# picture drawn before); star_edges' answer in `at_2`, `width_2`, `blend_2`.
stars_doubled() {
  shot HEADLESS-1 "$1"
  at_2=$("$star_edges" "$1") || return 1
  read -r _ width_2 _ blend_2 _ <<<"$at_2"
  [ "$width_2" -ge $((2 * width_1)) ] && [ "$blend_2" -le "$blend_1" ]
}

ended() { ! kill -0 "$1" 2>/dev/null; }

# Whether the program PID has connected to the compositor and reads the end
# signals from their descriptor.
waits_on_compositor() {
  local descriptors
  descriptors=$(find "/proc/$1/fd" -type l -printf '%l\n' 2>/dev/null) || return 1
  grep -q '^socket:' <<<"$descriptors" && grep -qF 'anon_inode:[signalfd]' <<<"$descriptors"
}

sway_part() {
  start_sway "$work" "output HEADLESS-1 resolution 1280x720" "output HEADLESS-2 resolution 1280x720" ||
    fail "sway did not start"
  swaymsg create_output >/dev/null || fail "no second output"
  local copy
  copy=$(desktop_copy "$program")
  # With its protocol logged, to count the pictures it sends.
  as_desktop_user env WAYLAND_DEBUG=client "$copy" --wallpaper >"$work/program.log" 2>&1 &
  program_pid=$!

  wait_for_stars HEADLESS-1 "$shots/wallpaper-1.png"
  wait_for_stars HEADLESS-2 "$shots/wallpaper-2.png"
  local different
  different=$(compare -metric AE "$shots/wallpaper-1.png" "$shots/wallpaper-2.png" null: 2>&1) || true
  [ "${different%%.*}" -gt 1000 ] || fail "the two outputs show the same picture ($different pixels differ)"
  echo "wallpaper_test: both outputs show all five level-1 colours; their pictures differ in $different pixels"

  # A window over the background, on the first output.
  swaymsg focus output HEADLESS-1 >/dev/null
  as_desktop_user weston-terminal >"$work/terminal.log" 2>&1 &
  local terminal=$!
  poll_until 10 covered "$shots/wallpaper-covered.png" ||
    fail "the window did not cover the background ($shots/wallpaper-covered.png)"
  # Full screen, the window hides the background wholly: the compositor asks
  # for no frame, and the program paints none while its model goes on.
  swaymsg fullscreen enable >/dev/null
  sleep 1
  local before after
  before=$(commits_on HEADLESS-1)
  sleep 2
  after=$(commits_on HEADLESS-1)
  [ "$after" -eq "$before" ] || fail "under a full-screen window the program sent $((after - before)) pictures in 2 s"
  swaymsg fullscreen disable >/dev/null
  kill "$terminal"
  wait "$terminal" 2>/dev/null || true
  black=""
  poll_until 10 whole_again "$shots/wallpaper-uncovered.png" ||
    fail "after the window closed, the field is not whole: $black black pixels ($shots/wallpaper-uncovered.png)"
  after=$(commits_on HEADLESS-1)
  [ "$after" -gt "$before" ] || fail "once uncovered, the program sent no picture"
  echo "wallpaper_test: a window covered the background (full screen: no picture sent for 2 s); once closed, the" \
    "field showed again whole"

  # Scale 2: the same stars at twice the pixels, no blurrier.
  local at_1 width_1 blend_1
  at_2="" width_2=0 blend_2=0
  at_1=$("$star_edges" "$shots/wallpaper-uncovered.png") || fail "no star stands alone at scale 1 ($at_1)"
  read -r _ width_1 _ blend_1 _ <<<"$at_1"
  swaymsg output HEADLESS-1 scale 2 >/dev/null
  poll_until 10 stars_doubled "$shots/wallpaper-scale-2.png" || true
  [ -n "$at_2" ] || fail "no star stands alone at scale 2 ($shots/wallpaper-scale-2.png)"
  [ "$width_2" -ge $((2 * width_1)) ] && [ "$width_2" -le $((2 * width_1 + 3)) ] ||
    fail "at scale 2 the stars are $width_2 pixels wide, at scale 1 $width_1 ($shots/wallpaper-scale-2.png)"
  [ "$blend_2" -le "$blend_1" ] ||
    fail "at scale 2 the stars' edges blend over $blend_2 pixels, at scale 1 over $blend_1: scaled up, not drawn sharp"
  echo "wallpaper_test: scale 1: $at_1; scale 2: $at_2"

  kill -TERM "$program_pid"
  expect_program_ends "$program_pid" SIGTERM "$work/program.log"
  program_pid=""
  echo "wallpaper_test: SIGTERM ended the program with status 0"

  # A compositor that has stopped answering: the program, connecting to it,
  # still ends on SIGTERM.
  kill -STOP "$SWAY_PID"
  as_desktop_user "$copy" --wallpaper >"$work/program.log" 2>&1 &
  program_pid=$!
  poll_until 10 waits_on_compositor "$program_pid" || fail "the program did not reach the stopped compositor"
  kill -TERM "$program_pid"
  expect_program_ends "$program_pid" "SIGTERM while the compositor was stopped" "$work/program.log"
  program_pid=""
  kill -CONT "$SWAY_PID"
  [ ! -s "$work/program.log" ] || fail "ended by SIGTERM, it said: $(cat "$work/program.log")"
  echo "wallpaper_test: with the compositor stopped, SIGTERM ended the program with status 0"

  # The compositor goes away under the program.
  as_desktop_user "$copy" --wallpaper >"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for_stars HEADLESS-1 "$work/again.png"
  stop_sway
  status=0
  poll_until 5 ended "$program_pid" || fail "the program still runs five seconds after the compositor went away"
  wait "$program_pid" || status=$?
  program_pid=""
  said=$(cat "$work/program.log")
  expect_one_line "when the compositor went away" "went away"
  echo "wallpaper_test: the compositor went away: $said"
}

no_compositor_part
no_layer_shell_part
sway_part
