# shellcheck shell=bash
# Sourced by every whole-program test, right after `set -euo pipefail`:
#
#   . "$(dirname "$0")/harness.sh"
#
# It defines functions and one list, and starts nothing by itself.
#
#   fail MESSAGE...                 "NAME: MESSAGE" on stderr (NAME is the
#                                   script's, without .sh), then the lines of
#                                   the file named by fail_log if one is set,
#                                   and exit status 1
#   require_tools TOOL...           fails naming the first tool not installed
#   start_virtual_display WxH[xDEPTH] [XVFB_OPTION...]
#                                   a virtual X display of its own, 24 bits
#                                   per pixel unless the size names its
#                                   depth: exports DISPLAY; the server's pid
#                                   is in VIRTUAL_DISPLAY_PID
#   stop_virtual_display
#   run_again_on_display WxH SECONDS ARG...
#                                   the first stage of a test in two: runs
#                                   this script again as `SCRIPT --on-display
#                                   ARG...` on a display of its own, inside the
#                                   command in the array on_display_wrapper if
#                                   one is set, with a scratch folder in
#                                   TEST_WORKDIR, for at most SECONDS; then
#                                   exits with that run's status
#   program_window                  the id of the program's main window once
#                                   it is mapped; fails after twenty seconds
#   level1_colours                  the five level-1 colours, as RRGGBB
#   missing_level1_colours PICTURE [WxH+X+Y]
#                                   the level-1 colours not in the picture
#                                   (or that part of it): " #RRGGBB ...", or
#                                   nothing
#   poll_until SECONDS COMMAND...   runs COMMAND five times a second until it
#                                   succeeds (status 0) or SECONDS have
#                                   passed (status 1); COMMAND runs in this
#                                   shell, so what it sets stays set
#   expect_program_ends PID WHAT [LOG]
#                                   the program (a child of this shell) ends
#                                   by itself within five seconds of WHAT,
#                                   with status 0; LOG's tail goes with a
#                                   failure
#   expect_esc_ends_program PID [LOG]
#                                   the same after an Esc
#   darkest PICTURE WxH+X+Y, brightest PICTURE WxH+X+Y
#                                   the luminance (0 to 1) of the darkest or
#                                   brightest pixel of that part
#   less_than A B                   whether the number A is below B
#   screen_becomes NAME GEOMETRY WINDOW
#                                   makes a RandR monitor NAME of xrandr's
#                                   GEOMETRY (W/mmWxH/mmH+X+Y) the primary
#                                   screen and waits until WINDOW has taken
#                                   its size; fails after five seconds
#
# The X server picks the first free display number itself (-displayfd), so
# runs in parallel (CTest's, or other programs') cannot take the same one.

fail() {
  echo "$(basename "$0" .sh): $*" >&2
  if [ -n "${fail_log:-}" ] && [ -f "$fail_log" ]; then sed 's/^/  log: /' "$fail_log" >&2; fi
  exit 1
}

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (script/bootstrap installs it)"
  done
}

start_virtual_display() {
  local number_file screen=$1
  [[ $screen == *x*x* ]] || screen+=x24
  number_file=$(mktemp)
  # -noreset: when its last client leaves, a server would start afresh, and
  # refuse a client that connects meanwhile (a test's next program, say).
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "${@:2}" 3>"$number_file" >/dev/null 2>&1 &
  VIRTUAL_DISPLAY_PID=$!
  # The server writes its number once it takes connections.
  for _ in $(seq 200); do
    [ -s "$number_file" ] && break
    kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$number_file" ]; then
    rm -f "$number_file"
    echo "virtual display: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(tr -d '\n' <"$number_file")"
  rm -f "$number_file"
}

stop_virtual_display() {
  [ -n "${VIRTUAL_DISPLAY_PID:-}" ] || return 0
  kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
  wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
  VIRTUAL_DISPLAY_PID=""
}

run_again_on_display() {
  local size=$1 seconds=$2 status=0
  shift 2
  require_tools Xvfb
  TEST_WORKDIR=$(mktemp -d)
  export TEST_WORKDIR
  trap 'stop_virtual_display; rm -rf "$TEST_WORKDIR"' EXIT
  start_virtual_display "$size" || fail "Xvfb did not start"
  timeout "$seconds" ${on_display_wrapper[@]+"${on_display_wrapper[@]}"} "$BASH" "$0" --on-display "$@" ||
    status=$?
  exit "$status"
}

program_window() {
  timeout 20 xdotool search --sync --name '^The Halvora$' | head -n 1 || fail "no window appeared"
}

level1_colours=(0000FF FF0000 FFFF00 FF8000 FF00FF)

missing_level1_colours() {
  local colours colour missing=""
  colours=$(convert "$1" ${2:+-crop "$2" +repage} -unique-colors txt:-)
  for colour in "${level1_colours[@]}"; do
    grep -qi "#$colour " <<<"$colours" || missing+=" #$colour"
  done
  echo "$missing"
}

poll_until() {
  local tries=$(($1 * 5)) try
  shift
  for ((try = 1; try <= tries; try++)); do
    "$@" && return 0
    [ "$try" -lt "$tries" ] && sleep 0.2
  done
  return 1
}

expect_program_ends() {
  local pid=$1 what=$2 log=${3:-} status=0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program still runs five seconds after $what"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $what${log:+: $(tail -n 40 "$log")}"
}

expect_esc_ends_program() {
  xdotool key Escape
  expect_program_ends "$1" Esc "${2:-}"
}

darkest() { convert "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:minima]' info:; }
brightest() { convert "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:maxima]' info:; }
less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

screen_becomes() {
  local name=$1 geometry=$2 window=$3 wanted size=""
  wanted=$(sed -E 's|^([0-9]+)/[0-9]+x([0-9]+)/.*|\1x\2|' <<<"$geometry")
  xrandr --setmonitor "$name" "$geometry" screen >/dev/null
  for _ in $(seq 50); do
    size=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')
    [ "$size" = "$wanted" ] && return 0
    sleep 0.1
  done
  fail "the window stayed $size after the screen became ${wanted/x/ x }"
}
