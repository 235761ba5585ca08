#!/usr/bin/env bash
# The CPU screensaver mode costs against the window, both at a 20 ms interval
# on a virtual 1920 x 1080 display: the window as it opens (framed layout),
# the window in its full-screen layout (the same field size as screensaver
# mode), and screensaver mode in a 1920 x 1080 window of another program
# (xlogo's, as a daemon's window). Rounds alternate between the three so that
# a change in the machine's load falls on all of them; the medians and the
# ratio screensaver / window are printed. Measures only: nothing passes or
# fails on a time.
#
# Usage: bench/screensaver_cpu.sh PROGRAM [SECONDS_PER_RUN] [ROUNDS]
set -euo pipefail

if [ "${1:-}" != "--on-display" ]; then
  program=${1:?usage: bench/screensaver_cpu.sh PROGRAM [SECONDS_PER_RUN] [ROUNDS]}
  exec xvfb-run -a -s '-screen 0 1920x1080x24' "$BASH" "$0" --on-display "$program" "${2:-20}" "${3:-5}"
fi
program=$2
seconds=$3
rounds=$4
interval_ms=20
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
. "$(dirname "$0")/cpu_sample.sh"

# Percent of one core that process PID burns over $seconds, after a second
# and a half to settle.
cpu_percent() {
  local pid=$1 before after start end
  sleep 1.5
  before=$(cpu_us "$pid")
  start=$(date +%s%N)
  sleep "$seconds"
  after=$(cpu_us "$pid")
  end=$(date +%s%N)
  awk -v us=$((after - before)) -v ns=$((end - start)) 'BEGIN { printf "%.2f\n", 100 * us * 1e3 / ns }'
}

end_program() { kill "$1"; wait "$1" 2>/dev/null || true; }

run_window() {
  "$program" --interval "$interval_ms" 2>/dev/null &
  local pid=$!
  timeout 20 xdotool search --sync --name '^The Halvora$' >/dev/null
  cpu_percent "$pid"
  end_program "$pid"
}

run_window_full_screen() {
  "$program" --interval "$interval_ms" 2>/dev/null &
  local pid=$! window
  window=$(timeout 20 xdotool search --sync --name '^The Halvora$' | head -n 1)
  xdotool windowfocus --sync "$window" key alt+u
  cpu_percent "$pid"
  end_program "$pid"
}

run_screensaver() {
  xlogo -geometry 1920x1080+0+0 2>/dev/null &
  local xlogo_pid=$! window pid
  window=$(timeout 20 xdotool search --sync --pid "$xlogo_pid" --classname xlogo | head -n 1)
  "$program" --interval "$interval_ms" --window-id "$window" 2>/dev/null &
  pid=$!
  cpu_percent "$pid"
  end_program "$pid"
  end_program "$xlogo_pid"
}

window=() full=() saver=()
for round in $(seq "$rounds"); do
  window+=("$(run_window)")
  full+=("$(run_window_full_screen)")
  saver+=("$(run_screensaver)")
  echo "round $round: window ${window[-1]} %, full screen ${full[-1]} %, screensaver ${saver[-1]} %" >&2
done
window_median=$(printf '%s\n' "${window[@]}" | median)
full_median=$(printf '%s\n' "${full[@]}" | median)
saver_median=$(printf '%s\n' "${saver[@]}" | median)
echo "CPU at $interval_ms ms, % of one core, median of $rounds runs of $seconds s on 1920 x 1080:"
echo "  window (framed layout)      $window_median"
echo "  window (full-screen layout) $full_median"
echo "  screensaver mode            $saver_median"
awk -v s="$saver_median" -v w="$window_median" -v f="$full_median" \
  'BEGIN { printf "  screensaver / window: %.2f; screensaver / full-screen window: %.2f\n", s / w, s / f }'
