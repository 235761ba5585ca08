#!/usr/bin/env bash
# CPU as a user would see it: the program and the X server that draws for it,
# each case on a fresh virtual 1920 x 1080 display of its own, next to the
# floor of drawing the same scene (bench/frame_floor, a bare xcb client) and a
# peer screensaver drawing at the same pace. The wallpaper's case, and its
# floor's (bench/wayland_floor, a bare libwayland-client program drawing the
# same scene through the same walk), run on a fresh headless sway with one
# 1920 x 1080 output instead, and sway stands in the X server's column. The cases run in interleaved rounds
# (every case once per round), so a neighbour's burst of load spreads over all
# of them; the figures are medians over the rounds.
#
#   peer_cpu.sh ROUNDS HALVORA GALAXY FLOOR WAYLAND_FLOOR
#
# Halvora's interval is set the way a user sets it: Alt+R, the new interval at
# the first prompt, Esc at the second. Screensaver mode (saver_20) draws into
# a 1920 x 1080 window of another program (xlogo's), its interval given on
# the command line. CPU is every thread's run time
# (cpu_sample.sh) over sample_seconds after settle_seconds.
# Prints one line of key=value figures per case, then the medians of the
# per-round ratios (a neighbour's burst of load lifts both sides of a round's
# ratio alike); each round's raw figures go to stderr.
set -euo pipefail

usage="usage: peer_cpu.sh ROUNDS HALVORA GALAXY FLOOR WAYLAND_FLOOR"
rounds=${1:?$usage}
halvora=${2:?$usage}
galaxy=${3:?$usage}
floor=${4:?$usage}
wayland_floor=${5:?$usage}

settle_seconds=3
sample_seconds=${SAMPLE_SECONDS:-10}
# CASES narrows the run, e.g. CASES="halvora_20 galaxy_20".
read -r -a cases <<<"${CASES:-halvora_100 halvora_20 floor_20 galaxy_20 halvora_1 saver_20 wallpaper_20 wayland_floor_20}"

here=$(dirname "$0")
. "$here/../tests/app/harness.sh"
. "$here/cpu_sample.sh"
. "$here/../tests/app/sway_session.sh"
require_tools Xvfb xdotool xlogo
[ -x "$galaxy" ] || fail "no galaxy at $galaxy (script/bootstrap bench installs it)"

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
client_pid=""
host_pid=""
stop() {
  local pid
  for pid in "$client_pid" "$host_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  client_pid=""
  host_pid=""
  stop_virtual_display
  stop_sway
}

resident_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
peak_mib() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Windows on the display that are mapped and have a name.
visible_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l; }
wait_for_windows() {
  local wanted=$1
  for _ in $(seq 100); do
    [ "$(visible_windows)" -eq "$wanted" ] && return 0
    sleep 0.1
  done
  fail "expected $wanted visible windows on $DISPLAY, saw $(visible_windows)"
}

set_interval() {
  local interval=$1 window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^The Halvora$' | head -n 1) ||
    fail "Halvora's window did not appear"
  timeout 5 xdotool windowfocus --sync "$window" || fail "Halvora's window does not take the keyboard"
  xdotool key alt+r
  wait_for_windows 2
  xdotool key ctrl+a
  xdotool type "$interval"
  xdotool key Return
  # The second prompt takes the place of the first; Esc ends the sequence.
  sleep 0.5
  wait_for_windows 2
  xdotool key Escape
  wait_for_windows 1
}

# The display a case draws on; its server's pid in server_pid.
start_display() {
  if [ "$1" = wallpaper_20 ] || [ "$1" = wayland_floor_20 ]; then
    local session=$workdir/sway-$BASHPID
    # The compositor's user must reach the session's files.
    chmod 755 "$workdir"
    mkdir "$session"
    start_sway "$session" "output HEADLESS-1 resolution 1920x1080" || fail "sway did not start"
    server_pid=$SWAY_PID
  else
    start_virtual_display 1920x1080 || fail "Xvfb did not start"
    server_pid=$VIRTUAL_DISPLAY_PID
  fi
}

start_case() {
  case $1 in
    wallpaper_20)
      as_desktop_user "$(desktop_copy "$halvora")" --wallpaper --interval 20 >/dev/null 2>&1 &
      client_pid=$!
      ;;
    wayland_floor_20)
      as_desktop_user "$(desktop_copy "$wayland_floor")" --interval 20 >/dev/null 2>&1 &
      client_pid=$!
      ;;
    halvora_*)
      "$halvora" >/dev/null 2>&1 &
      client_pid=$!
      set_interval "${1#halvora_}"
      ;;
    galaxy_20)
      "$galaxy" -root -delay 20000 >/dev/null 2>&1 &
      client_pid=$!
      ;;
    floor_20)
      "$floor" --interval 20 >/dev/null 2>&1 &
      client_pid=$!
      ;;
    saver_20)
      local window
      xlogo -geometry 1920x1080+0+0 >/dev/null 2>&1 &
      host_pid=$!
      window=$(timeout 20 xdotool search --sync --pid "$host_pid" --classname xlogo | head -n 1) ||
        fail "xlogo's window did not appear"
      "$halvora" --interval 20 --window-id "$window" >/dev/null 2>&1 &
      client_pid=$!
      ;;
  esac
}

# Prints "PROGRAM_PERCENT SERVER_PERCENT RESIDENT_MIB PEAK_MIB" for one run of a case.
# Runs in a subshell of its own, so it cleans up after itself.
measure_case() {
  trap stop EXIT
  start_display "$1"
  start_case "$1"
  sleep "$settle_seconds"
  kill -0 "$client_pid" 2>/dev/null || fail "$1 ended early"
  local client_start server_start client_end server_end resident peak
  client_start=$(cpu_us "$client_pid")
  server_start=$(cpu_us "$server_pid")
  sleep "$sample_seconds"
  client_end=$(cpu_us "$client_pid")
  server_end=$(cpu_us "$server_pid")
  resident=$(resident_mib "$client_pid")
  peak=$(peak_mib "$client_pid")
  stop
  awk -v c="$((client_end - client_start))" -v s="$((server_end - server_start))" -v t="$sample_seconds" \
    -v r="$resident" -v p="$peak" 'BEGIN { printf "%.3f %.3f %s %s\n", c / 1e4 / t, s / 1e4 / t, r, p }'
}

# The median over the rounds of A's column ÷ B's column (columns: 1 program,
# 2 server, 3 both), when both cases ran.
paired_ratio() {
  local a=$1 a_column=$2 b=$3 b_column=$4
  [ -s "$workdir/$a" ] && [ -s "$workdir/$b" ] || return 0
  paste -d' ' "$workdir/$a" "$workdir/$b" |
    awk -v ac="$a_column" -v bc="$b_column" '
      function value(column, first) { return column == 3 ? $(first) + $(first + 1) : $(first + column - 1) }
      { printf "%.4f\n", value(ac, 1) / value(bc, NF / 2 + 1) }' | median
}

for round in $(seq "$rounds"); do
  for name in "${cases[@]}"; do
    figures=$(measure_case "$name")
    echo "round $round $name: program/server/resident $figures" >&2
    echo "$figures" >>"$workdir/$name"
  done
done

for name in "${cases[@]}"; do
  program=$(cut -d' ' -f1 "$workdir/$name" | median)
  server=$(cut -d' ' -f2 "$workdir/$name" | median)
  both=$(awk '{ print $1 + $2 }' "$workdir/$name" | median)
  resident=$(cut -d' ' -f3 "$workdir/$name" | median | xargs printf "%.1f")
  peak=$(cut -d' ' -f4 "$workdir/$name" | median | xargs printf "%.1f")
  echo "case=$name rounds=$rounds program_percent=$program server_percent=$server both_percent=$both" \
    "resident_mib=$resident peak_mib=$peak"
done
echo "ratios rounds=$rounds sample_seconds=$sample_seconds" \
  "program_20_to_floor=$(paired_ratio halvora_20 1 floor_20 1)" \
  "both_20_to_floor_both=$(paired_ratio halvora_20 3 floor_20 3)" \
  "program_20_to_galaxy=$(paired_ratio halvora_20 1 galaxy_20 1)" \
  "both_20_to_galaxy_both=$(paired_ratio halvora_20 3 galaxy_20 3)" \
  "program_1_to_program_20=$(paired_ratio halvora_1 1 halvora_20 1)" \
  "saver_20_to_floor=$(paired_ratio saver_20 1 floor_20 1)" \
  "saver_both_20_to_floor_both=$(paired_ratio saver_20 3 floor_20 3)" \
  "saver_20_to_galaxy=$(paired_ratio saver_20 1 galaxy_20 1)" \
  "wallpaper_20_to_program_20=$(paired_ratio wallpaper_20 1 halvora_20 1)" \
  "wallpaper_20_both_to_program_20_both=$(paired_ratio wallpaper_20 3 halvora_20 3)" \
  "wallpaper_20_to_wayland_floor=$(paired_ratio wallpaper_20 1 wayland_floor_20 1)" \
  "wallpaper_20_both_to_wayland_floor_both=$(paired_ratio wallpaper_20 3 wayland_floor_20 3)"
