#!/usr/bin/env bash
# Runs --wallpaper while its outputs come, go and change scale, on a real
# compositor that can take an output away.
#
# sway 1.7 cannot disable an output of its headless backend (the commit is
# refused and the output stays), so the compositor under test is a sway on
# the Wayland backend, nested in a headless sway: each of its outputs is a
# window of the outer one, and closing that window removes the output (its
# wl_output global goes, its layer surface is closed), as unplugging a
# screen does; creating an output brings a new one.
#
# Fifty times, the second output is removed, at whatever moment its picture
# is in (a frame callback pending or not), and a new one created: the field
# comes back on each new output, the first output never stops changing, and
# the program's memory and descriptors stay flat over the loop. Then the
# first output's scale goes 1 -> 2 -> 1 while the program waits for the frame
# callback of its last picture there (the outer sway stopped with SIGSTOP,
# so the nested one draws no frame, and the wait read from the program's own
# protocol log): each time its field is drawn again, the stars twice as wide
# at 2, and the other output keeps changing.
#
# Usage: wallpaper_outputs_test.sh PROGRAM STAR_EDGES [SHOTS_DIRECTORY]
set -euo pipefail

. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/sway_session.sh"

program=${1:?usage: wallpaper_outputs_test.sh PROGRAM STAR_EDGES [SHOTS_DIRECTORY]}
star_edges=${2:?usage: wallpaper_outputs_test.sh PROGRAM STAR_EDGES [SHOTS_DIRECTORY]}
require_tools sway swaymsg grim setpriv convert compare

work=$(mktemp -d)
shots=${3:-$work}
mkdir -p "$shots"
program_pid="" inner_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$inner_pid" ]; then kill "$inner_pid" 2>/dev/null || true; fi
  # A stopped compositor takes no end signal.
  if [ -n "${SWAY_PID:-}" ]; then kill -CONT "$SWAY_PID" 2>/dev/null || true; fi
  stop_sway
  rm -rf "$work"
}
trap cleanup EXIT

alive() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(tail -n 20 "$work/program.log")"; }

start_sway "$work" "output HEADLESS-1 resolution 1920x1080" || fail "the outer sway did not start"
outer_ipc=$SWAYSOCK
outer_display=$WAYLAND_DISPLAY
{
  echo "xwayland disable"
  echo "default_border none"
} >"$work/inner.config"
chmod 644 "$work/inner.config"
# Its own IPC socket, not the outer one's: sway takes SWAYSOCK for its own path.
(
  unset SWAYSOCK
  WLR_BACKENDS=wayland WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    as_desktop_user sway -c "$work/inner.config"
) >"$work/inner.log" 2>&1 &
inner_pid=$!
# A failure shows what the nested compositor said last.
fail_log=$work/inner.log
inner_display="" inner_ipc=""
for _ in $(seq 100); do
  inner_display=$(cd "$XDG_RUNTIME_DIR" && ls wayland-? | grep -vx "$outer_display" | head -n 1) || true
  inner_ipc=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*."$inner_pid".sock 2>/dev/null) || true
  [ -n "$inner_display" ] && [ -n "$inner_ipc" ] && SWAYSOCK=$inner_ipc swaymsg -t get_version >/dev/null 2>&1 && break
  kill -0 "$inner_pid" 2>/dev/null || fail "the nested sway ended: $(tail -n 5 "$work/inner.log")"
  sleep 0.1
done
[ -n "$inner_ipc" ] || fail "the nested sway does not answer: $(tail -n 5 "$work/inner.log")"
export WAYLAND_DISPLAY=$inner_display SWAYSOCK=$inner_ipc

# Outputs come, go and change scale by commands whose answer may come late on a loaded
# machine (swaymsg gives up after three seconds): what counts is the outputs
# the nested sway then lists and shows.
add_output() { swaymsg create_output >/dev/null 2>&1 || true; }
remove_output() { SWAYSOCK=$outer_ipc swaymsg "[title=\"wlroots - $1\"]" kill >/dev/null 2>&1 || true; }
outputs() { swaymsg -t get_outputs | sed -n 's/^    "name": "\(.*\)",$/\1/p' | sort; }
# The outputs the nested sway has, once it has COUNT.
outputs_once() {
  local count=$1 names=""
  for _ in $(seq 100); do
    names=$(outputs)
    [ "$(grep -c . <<<"$names")" -eq "$count" ] && echo "$names" && return 0
    sleep 0.1
  done
  fail "the nested sway has outputs '$names', not $count"
}
shot() { grim -o "$1" "$2" 2>/dev/null; }
# Polls up to ten seconds until OUTPUT shows every level-1 colour.
field_on() {
  local missing="(no shot)"
  for _ in $(seq 50); do
    alive
    if shot "$1" "$2"; then
      missing=$(missing_level1_colours "$2")
      [ -z "$missing" ] && return 0
    fi
    sleep 0.2
  done
  fail "$3: level-1 colours $missing not seen on $1 ($2)"
}
# Whether OUTPUT's picture changes from BEFORE within five seconds.
changes_from() {
  local changed=0
  for _ in $(seq 25); do
    shot "$1" "$work/now.png" || fail "no screenshot of $1"
    changed=$(compare -metric AE "$2" "$work/now.png" null: 2>&1) || true
    [ "${changed%%.*}" -gt 0 ] && return 0
    sleep 0.2
  done
  fail "$3: $1 stopped changing"
}
# Whether the program's last picture on OUTPUT still waits for its frame
# callback: the surface made for the output, the last frame request for it,
# and no done event for that callback since.
frame_pending() {
  local log=$work/program.log output surface
  output=$(sed -n "s/.*\(wl_output@[0-9]*\)\.name(\"$1\").*/\1/p" "$log" | head -n 1)
  surface=$(sed -n "s/.*get_layer_surface(new id [^,]*, \(wl_surface@[0-9]*\), $output,.*/\1/p" "$log" | head -n 1)
  [ -n "$surface" ] || fail "no layer surface on $1 in the program's log"
  awk -v frame=" -> $surface.frame(new id " '
    index($0, frame) { match($0, /wl_callback@[0-9]*/); pending = substr($0, RSTART, RLENGTH) }
    pending != "" && index($0, " " pending ".done(") { pending = "" }
    END { exit pending == "" }' "$log"
}
resources() { echo "$(awk '/^VmRSS/ {print $2}' "/proc/$program_pid/status") $(ls "/proc/$program_pid/fd" | wc -l)"; }

add_output
names=$(outputs_once 2)
first=$(head -n 1 <<<"$names")
second=$(tail -n 1 <<<"$names")
copy=$(desktop_copy "$program")
# Under AddressSanitizer freed memory is held back in quarantine, which would
# read as growth; without the sanitizer the option is ignored.
# Its protocol logged, to see its frame callbacks.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0 as_desktop_user env WAYLAND_DEBUG=client "$copy" \
  --wallpaper >"$work/program.log" 2>&1 &
program_pid=$!
field_on "$first" "$shots/outputs-first.png" "at the start"
field_on "$second" "$shots/outputs-second.png" "at the start"

rounds=50
for round in $(seq "$rounds"); do
  shot "$first" "$work/first-before.png" || fail "no screenshot of $first"
  remove_output "$second"
  outputs_once 1 >/dev/null
  add_output
  second=$(outputs_once 2 | grep -vx "$first")
  field_on "$second" "$work/second.png" "round $round, the new output $second"
  changes_from "$first" "$work/first-before.png" "round $round"
  [ "$round" -eq 5 ] && read -r rss_start fds_start <<<"$(resources)"
done
read -r rss_end fds_end <<<"$(resources)"
cp "$work/second.png" "$shots/outputs-returned.png"
[ "$fds_end" -eq "$fds_start" ] ||
  fail "descriptors went from $fds_start to $fds_end over $((rounds - 5)) removals and returns"
# Flat: less than 4 MB of growth, where a surface's buffers alone are 8 MB.
[ $((rss_end - rss_start)) -lt 4096 ] ||
  fail "resident memory went from $rss_start to $rss_end kB over $((rounds - 5)) removals and returns"
echo "wallpaper_outputs_test: $rounds times the second output went and a new one came, its field back each time," \
  "the first never stopped; from round 5 to $rounds resident memory $rss_start -> $rss_end kB, descriptors" \
  "$fds_start -> $fds_end"

edges_at_1=$("$star_edges" "$shots/outputs-first.png") || fail "no star stands alone at scale 1"
read -r _ width_1 _ <<<"$edges_at_1"
for scale in 2 1; do
  shot "$second" "$work/second-before.png" || fail "no screenshot of $second"
  kill -STOP "$SWAY_PID"
  sleep 0.5
  pending=0
  frame_pending "$first" && pending=1
  swaymsg output "$first" scale "$scale" >/dev/null 2>&1 || true
  kill -CONT "$SWAY_PID"
  [ "$pending" -eq 1 ] || fail "no frame callback was pending on $first when its scale went to $scale"
  width=0
  for _ in $(seq 50); do
    alive
    field_on "$first" "$shots/outputs-scale-$scale.png" "at scale $scale"
    edges=$("$star_edges" "$shots/outputs-scale-$scale.png") || continue
    read -r _ width _ <<<"$edges"
    [ "$width" -ge $((scale * width_1 - 1)) ] && [ "$width" -le $((scale * width_1 + 3)) ] && break
    sleep 0.2
  done
  [ "$width" -ge $((scale * width_1 - 1)) ] && [ "$width" -le $((scale * width_1 + 3)) ] ||
    fail "at scale $scale the stars are $width pixels wide, at the start $width_1"
  changes_from "$second" "$work/second-before.png" "while $first went to scale $scale"
  echo "wallpaper_outputs_test: $first, its scale set to $scale with a frame callback pending, shows its field" \
    "again ($edges); $second kept changing"
done

kill -TERM "$program_pid"
expect_program_ends "$program_pid" SIGTERM "$work/program.log"
program_pid=""
