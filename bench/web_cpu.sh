#!/usr/bin/env bash
# CPU of the web page next to the desktop window, in interleaved rounds:
# the page in headless chromium at 1920 x 1080 (the browser's renderer
# processes, and all of its processes), and the X11 window on a fresh
# virtual 1920 x 1080 display of its own (the program and the X server), at
# 20 ms and at 100 ms. Each round runs every case once, so a neighbour's
# burst of load spreads over all of them; the figures are medians over the
# rounds, and each ratio is the median of its rounds' own ratios.
#
#   web_cpu.sh ROUNDS HALVORA PAGE_FOLDER
#
# Prints one line of key=value figures per case, then the ratios.
set -euo pipefail

usage="usage: web_cpu.sh ROUNDS HALVORA PAGE_FOLDER"
rounds=${1:?$usage}
halvora=${2:?$usage}
page=${3:?$usage}
settle_seconds=3
sample_seconds=${SAMPLE_SECONDS:-10}
cases=(web_20 x11_20 web_100 x11_100)

here=$(dirname "$0")
. "$here/../tests/app/harness.sh"
. "$here/cpu_sample.sh"
require_tools Xvfb chromium

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# Prints "PROGRAM_PERCENT SERVER_PERCENT" for the X11 window at INTERVAL.
measure_window() {
  local interval=$1 client_pid client_start server_start client_end server_end
  trap stop_virtual_display EXIT
  start_virtual_display 1920x1080 || fail "Xvfb did not start"
  "$halvora" --interval "$interval" >/dev/null 2>&1 &
  client_pid=$!
  sleep "$settle_seconds"
  kill -0 "$client_pid" 2>/dev/null || fail "the window ended early"
  client_start=$(cpu_us "$client_pid")
  server_start=$(cpu_us "$VIRTUAL_DISPLAY_PID")
  sleep "$sample_seconds"
  client_end=$(cpu_us "$client_pid")
  server_end=$(cpu_us "$VIRTUAL_DISPLAY_PID")
  kill "$client_pid"
  wait "$client_pid" 2>/dev/null || true
  awk -v c="$((client_end - client_start))" -v s="$((server_end - server_start))" -v t="$sample_seconds" \
    'BEGIN { printf "%.3f %.3f\n", c / 1e4 / t, s / 1e4 / t }'
}

# Prints "RENDERER_PERCENT BROWSER_PERCENT" for the page at INTERVAL.
measure_page() {
  local figures
  figures=$(python3 "$here/web_probe.py" "$page" cpu "$1" "$settle_seconds" "$sample_seconds")
  awk '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] } }
       END { printf "%s %s\n", v["renderer_percent"], v["browser_percent"] }' <<<"$figures"
}

# The median over the rounds of A's first column ÷ B's two columns together.
ratio_to_both() {
  paste -d' ' "$workdir/$1" "$workdir/$2" | awk '{ printf "%.4f\n", $1 / ($3 + $4) }' | median
}

for round in $(seq "$rounds"); do
  for name in "${cases[@]}"; do
    case $name in
      web_*) figures=$(measure_page "${name#web_}") ;;
      x11_*) figures=$(measure_window "${name#x11_}") ;;
    esac
    echo "round $round $name: $figures" >&2
    echo "$figures" >>"$workdir/$name"
  done
done

for interval in 20 100; do
  echo "case=web_$interval renderer_percent=$(cut -d' ' -f1 "$workdir/web_$interval" | median)" \
    "browser_percent=$(cut -d' ' -f2 "$workdir/web_$interval" | median)"
  echo "case=x11_$interval program_percent=$(cut -d' ' -f1 "$workdir/x11_$interval" | median)" \
    "server_percent=$(cut -d' ' -f2 "$workdir/x11_$interval" | median)" \
    "both_percent=$(awk '{ print $1 + $2 }' "$workdir/x11_$interval" | median)"
done
echo "ratios rounds=$rounds sample_seconds=$sample_seconds" \
  "renderer_20_to_window_both=$(ratio_to_both web_20 x11_20)" \
  "renderer_100_to_window_both=$(ratio_to_both web_100 x11_100)"
