#!/usr/bin/env bash
# The built program on displays and in environments that a user, another
# client of the display or a broken setup can hand it. Each case runs on
# real virtual X displays of its own (Xvfb) without a window manager; every
# wait is bounded, so no case can hang.
#
# Usage: hostile_display_test.sh PROGRAM CASE INPUT_ONLY_WINDOW
#
# Cases:
#   depths       a screen of 8 bits per pixel is refused before any window,
#                in every mode, with one line and status 1; at 15, 16 and
#                30 bits the window shows its stars and Esc ends it
#   no_screen    a platform that offers no screen: one line, status 1
#   huge_target  a window that another client grows to 32767 x 32767:
#                screensaver mode's target, and the main window itself on
#                either drawing path; memory stays within 8 MB of what a
#                screen-sized one costs, and the program still ends with
#                status 0 (SIGTERM in screensaver mode, Esc in the window)
#   scales       toolkit scale settings: those that are not a finite number
#                in a usable range are dropped with one warning line naming
#                the variable; at every scale the window shows and Esc ends
#                the program with status 0
#   prompt_placement  every prompt stands wholly inside the screen when it
#                fits (1024 x 768 with a long refused answer, 320 x 200) and
#                at its top-left corner when it does not (1 x 1)
#   other_screen screensaver mode given a window it cannot draw in: one on
#                the display's other screen (which the line names), an
#                input-only one, none at all; one line each, status 2
#   early_signal SIGTERM while screensaver mode is still reading a long
#                command line, before its handlers exist: status 0
set -euo pipefail

program=${1:?usage: hostile_display_test.sh PROGRAM CASE}
case_name=${2:?usage: hostile_display_test.sh PROGRAM CASE INPUT_ONLY_WINDOW}
input_only_window=${3:?usage: hostile_display_test.sh PROGRAM CASE INPUT_ONLY_WINDOW}
here=$(dirname "$0")

. "$here/harness.sh"

workdir=$(mktemp -d)
# Qt's notice about a missing runtime folder would blur the one-line checks.
export XDG_RUNTIME_DIR=$workdir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XSCREENSAVER_WINDOW WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
  stop_virtual_display
  rm -rf "$workdir"
}
trap cleanup EXIT

# Runs the program to its end, at most 20 s; sets $status and $err.
run_to_end() {
  status=0
  timeout -s KILL 20 "$program" "$@" >"$workdir/out" 2>"$workdir/err" || status=$?
  err=$(cat "$workdir/err")
}

# The last run ended with status $1 and wrote exactly one line holding $2.
expect_one_line() {
  local expected_status=$1 fragment=$2 what=$3
  [ "$status" -eq "$expected_status" ] || fail "$what: status $status, wanted $expected_status (stderr: ${err:0:2000})"
  [ "$(wc -l <"$workdir/err")" -eq 1 ] && [ "$(wc -c <"$workdir/err")" -lt 300 ] ||
    fail "$what: stderr is not one line: ${err:0:2000}"
  [[ $err == *"$fragment"* ]] || fail "$what: stderr lacks '$fragment': $err"
}

# Starts the program in the background, its stderr in $workdir/err.
start_program() {
  "$program" "$@" >"$workdir/out" 2>"$workdir/err" &
  program_pid=$!
}

# Waits up to 20 s for the main window; prints its id.
main_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^The Halvora$' | head -n 1
}

# The number of distinct level-1 colours in the screen's picture; those
# whose components are all full or none, which every depth shows exactly.
level1_colours_seen() {
  import -window root "$workdir/screen.png"
  convert "$workdir/screen.png" -depth 8 -unique-colors txt:- | grep -ciE '#(0000FF|FF0000|FFFF00|FF00FF) ' || true
}

case_depths() {
  start_virtual_display 1024x768x8
  local root
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  for mode in window --root "--window-id $root"; do
    local options=()
    [ "$mode" = window ] || read -ra options <<<"$mode"
    run_to_end --interval 5 "${options[@]}"
    expect_one_line 1 "8 bits per pixel" "8 bits, $mode"
  done
  stop_virtual_display
  for depth in 15 16 30; do
    start_virtual_display "640x480x$depth"
    start_program --interval 5
    local window
    window=$(main_window) || fail "$depth bits: no window appeared"
    sleep 1
    [ "$(level1_colours_seen)" -gt 0 ] || fail "$depth bits: no stars seen"
    grep -q 'QPainter' "$workdir/err" && fail "$depth bits: painting failed: $(head -n 3 "$workdir/err")"
    timeout 5 xdotool windowfocus --sync "$window" || fail "$depth bits: the window does not take the keyboard"
    expect_esc_ends_program "$program_pid" "$workdir/err"
    program_pid=""
    stop_virtual_display
  done
}

case_no_screen() {
  for how in "--platform linuxfb" "-platform linuxfb"; do
    local options
    read -ra options <<<"$how"
    status=0
    env -u DISPLAY "$program" "${options[@]}" >"$workdir/out" 2>"$workdir/err" || status=$?
    err=$(cat "$workdir/err")
    expect_one_line 1 "no screen" "$how"
  done
  status=0
  env -u DISPLAY QT_QPA_PLATFORM=linuxfb "$program" --root >"$workdir/out" 2>"$workdir/err" || status=$?
  err=$(cat "$workdir/err")
  expect_one_line 1 "no screen" "QT_QPA_PLATFORM=linuxfb, --root"
}

# Resident memory of a process, in KiB.
resident_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

# Resizes window $1 to $2 x $3 and waits until it has that size and the
# program had a second to follow it.
resize_and_settle() {
  xdotool windowsize "$1" "$2" "$3"
  for _ in $(seq 50); do
    xwininfo -id "$1" | grep -q "Width: $2\$" && break
    sleep 0.1
  done
  sleep 1
}

# Grows window $2 from the screen's size to 32767 x 32767; the program's
# memory may rise by 8 MB at most ($1 names the case).
expect_bounded_when_grown() {
  local what=$1 window=$2 screen_sized huge
  resize_and_settle "$window" 1024 768
  kill -0 "$program_pid" 2>/dev/null || fail "$what: the program ended at the screen's size: $(head -c 2000 "$workdir/err")"
  screen_sized=$(resident_kib "$program_pid")
  resize_and_settle "$window" 32767 32767
  huge=$(resident_kib "$program_pid")
  [ "$huge" -le $((screen_sized + 8192)) ] ||
    fail "$what: memory rose from $screen_sized KiB to $huge KiB when the window grew to 32767 x 32767"
}

case_huge_target() {
  # AddressSanitizer holds freed memory back in its quarantine, where the
  # buffers of a repaint would count as resident: measured without it.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0"
  start_virtual_display 1024x768
  local grown window xlogo_pid=""
  for grown in screensaver_target main_window main_window_painted_by_qt; do
    case $grown in
      screensaver_target)
        xlogo -geometry 400x300+0+0 &
        xlogo_pid=$!
        window=$(timeout 20 xdotool search --sync --onlyvisible --class xlogo | head -n 1) || fail "xlogo did not appear"
        start_program --window-id "$window" --interval 5 ;;
      main_window)
        start_program --interval 5
        window=$(main_window) || fail "$grown: no window appeared" ;;
      main_window_painted_by_qt)
        HALVORA_X11_RENDER=0 "$program" --interval 5 >"$workdir/out" 2>"$workdir/err" &
        program_pid=$!
        window=$(main_window) || fail "$grown: no window appeared" ;;
    esac
    expect_bounded_when_grown "$grown" "$window"
    if [ "$grown" = screensaver_target ]; then
      kill -TERM "$program_pid"
      expect_program_ends "$program_pid" SIGTERM "$workdir/err"
      kill "$xlogo_pid"
    else
      timeout 5 xdotool windowfocus --sync "$window" || fail "$grown: the window does not take the keyboard"
      expect_esc_ends_program "$program_pid" "$workdir/err"
    fi
    program_pid=""
  done
}

# Variable, value, and whether the program keeps it.
scale_cases=(
  "QT_SCALE_FACTOR 0 dropped"
  "QT_SCALE_FACTOR -1 dropped"
  "QT_SCALE_FACTOR nan dropped"
  "QT_SCALE_FACTOR inf dropped"
  "QT_SCALE_FACTOR 1e9 dropped"
  "QT_SCALE_FACTOR 0.001 dropped"
  "QT_SCALE_FACTOR 0.25 kept"
  "QT_SCALE_FACTOR 1.5 kept"
  "QT_SCALE_FACTOR 8 kept"
  "QT_SCREEN_SCALE_FACTORS 1e308 dropped"
  "QT_SCREEN_SCALE_FACTORS screen=2;other=0 dropped"
  "QT_SCREEN_SCALE_FACTORS 2 kept"
  "QT_FONT_DPI 100000 dropped"
  "QT_FONT_DPI -96 dropped"
  "QT_FONT_DPI 480 kept"
  "QT_FONT_DPI 24 kept"
)

case_scales() {
  start_virtual_display 1024x768
  for scale_case in "${scale_cases[@]}"; do
    local variable value fate window
    read -r variable value fate <<<"$scale_case"
    what="$variable=$value"
    env "$variable=$value" "$program" --interval 5 >"$workdir/out" 2>"$workdir/err" &
    program_pid=$!
    window=$(main_window) || fail "$what: no window appeared"
    local warnings
    warnings=$(grep -c "$variable" "$workdir/err" || true)
    if [ "$fate" = dropped ]; then
      [ "$warnings" -eq 1 ] || fail "$what: wanted one warning naming $variable: $(head -c 2000 "$workdir/err")"
    else
      [ "$warnings" -eq 0 ] || fail "$what: warned about a usable value: $(head -c 2000 "$workdir/err")"
    fi
    timeout 5 xdotool windowfocus --sync "$window" || fail "$what: the window does not take the keyboard"
    expect_esc_ends_program "$program_pid" "$workdir/err"
    program_pid=""
  done
}

# The program's visible windows other than $1, the main one: its prompts.
prompt_windows() { xdotool search --all --pid "$program_pid" --onlyvisible --name '.' 2>/dev/null | grep -vx "$1" || true; }

# Waits up to 10 s for a prompt other than $2 beside main window $1; prints it.
wait_for_prompt() {
  local prompt
  for _ in $(seq 100); do
    prompt=$(prompt_windows "$1" | grep -vx "${2:-none}" | head -n 1)
    [ -n "$prompt" ] && { echo "$prompt"; return 0; }
    sleep 0.1
  done
  return 1
}

# Window $1's left, top, width and height on the screen.
window_box() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Prompt $1 on a screen of $2 x $3: wholly inside when it fits, else at the
# top-left along each axis where it does not.
expect_in_view() {
  local prompt=$1 screen_width=$2 screen_height=$3 what=$4 x y w h
  read -r x y w h <<<"$(window_box "$prompt")"
  if [ "$w" -le "$screen_width" ]; then
    [ "$x" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] || fail "$what: prompt at x=$x, $w px wide, on a $screen_width px screen"
  else
    [ "$x" -eq 0 ] || fail "$what: a prompt wider than the screen stands at x=$x"
  fi
  if [ "$h" -le "$screen_height" ]; then
    [ "$y" -ge 0 ] && [ $((y + h)) -le "$screen_height" ] || fail "$what: prompt at y=$y, $h px tall, on a $screen_height px screen"
  else
    [ "$y" -eq 0 ] || fail "$what: a prompt taller than the screen stands at y=$y"
  fi
}

case_prompt_placement() {
  local size width height window prompt refused
  for size in 1024x768 320x200 1x1; do
    width=${size%x*}
    height=${size#*x}
    start_virtual_display "$size"
    start_program --interval 20
    window=$(main_window) || fail "$size: no window appeared"
    timeout 5 xdotool windowfocus --sync "$window" || fail "$size: the window does not take the keyboard"
    xdotool key alt+r
    prompt=$(wait_for_prompt "$window") || fail "$size: Alt+R opened no prompt"
    expect_in_view "$prompt" "$width" "$height" "$size, first prompt"
    if [ "$size" = 1024x768 ]; then
      timeout 5 xdotool windowfocus --sync "$prompt" || fail "$size: the prompt does not take the keyboard"
      xdotool key ctrl+a
      xdotool type --delay 0 "$(printf '9%.0s' $(seq 300))x"
      xdotool key Return
      refused=$(wait_for_prompt "$window" "$prompt") || fail "$size: a refused answer was not asked again"
      expect_in_view "$refused" "$width" "$height" "$size, prompt with a long refusal line"
      prompt=$refused
    fi
    timeout 5 xdotool windowfocus --sync "$prompt" || fail "$size: the prompt does not take the keyboard"
    xdotool key Escape
    for _ in $(seq 50); do
      [ -z "$(prompt_windows "$window")" ] && break
      sleep 0.1
    done
    timeout 5 xdotool windowfocus --sync "$window" || fail "$size: the window does not take the keyboard back"
    expect_esc_ends_program "$program_pid" "$workdir/err"
    program_pid=""
    stop_virtual_display
  done
}

case_other_screen() {
  start_virtual_display 800x600 -screen 1 640x480x16
  local display=$DISPLAY second
  DISPLAY=$display.1 xlogo &
  local xlogo_pid=$!
  second=$(DISPLAY=$display.1 timeout 20 xdotool search --sync --onlyvisible --class xlogo | head -n 1) ||
    fail "xlogo did not appear on screen 1"
  for target in "--window-id $second" "XSCREENSAVER_WINDOW=$second"; do
    if [[ $target == --* ]]; then
      DISPLAY=$display.0 run_to_end $target
    else
      DISPLAY=$display.0 env "$target" "$program" >"$workdir/out" 2>"$workdir/err" && status=0 || status=$?
      err=$(cat "$workdir/err")
    fi
    expect_one_line 2 "on screen 1 of the display; run the program on that screen, with DISPLAY='$display.1'" "$target"
  done
  kill "$xlogo_pid"

  coproc input_only { DISPLAY=$display.0 "$input_only_window"; }
  local input_only_id
  read -r input_only_id <&"${input_only[0]}" || fail "no input-only window was made"
  DISPLAY=$display.0 run_to_end --window-id "$input_only_id"
  expect_one_line 2 "an input-only window, which cannot be drawn on" "an input-only window"
  eval "exec ${input_only[1]}>&-"
  wait "$input_only_PID" || true

  DISPLAY=$display.0 run_to_end --window-id 0x7fffff
  expect_one_line 2 "no such window on the display" "no window"
}

# Polls until process $1 blocks SIGTERM (bit 15 of its blocked-signal mask)
# for up to about 5 s; false if it never does.
held_back() {
  local key mask
  for _ in $(seq 2500); do
    while read -r key mask; do
      [ "$key" = SigBlk: ] && (((16#$mask >> 14) & 1)) && return 0
    done <"/proc/$1/status" 2>/dev/null || true
    sleep 0.002
  done
  return 1
}

case_early_signal() {
  start_virtual_display 640x480
  # A hundred thousand --root take the parser a good part of a second.
  local many=()
  for _ in $(seq 100000); do many+=(--root); done
  for signal in TERM INT HUP; do
    start_program "${many[@]}"
    # The signal goes to the program itself once its main() runs (not to the
    # shell before it, nor to the loader, which no program can guard): once
    # it holds SIGTERM back while it reads its arguments.
    held_back "$program_pid" || fail "SIG$signal: the program never held the end signals back while starting"
    kill -"$signal" "$program_pid"
    expect_program_ends "$program_pid" "SIG$signal while starting" "$workdir/err"
    program_pid=""
  done
}

"case_$case_name"
echo "hostile_display_test: $case_name held"
