#!/usr/bin/env bash
# Runs the built program under a real window manager on a virtual X display
# and works it from the keyboard alone, as a user who never clicks would:
# Alt+R and Enter through all the prompts, one per setting that --help lists
# under "Starting values", Alt+R again (the first prompt
# must open), Esc to cancel it, a window of another program opened over the
# star field and closed again, and Esc, which must end the program. Every key
# must reach the program without a click in between.
#
# Usage: window_manager_focus_test.sh PROGRAM WINDOW_MANAGER
set -euo pipefail
. "$(dirname "$0")/harness.sh"

if [ "${1:-}" != "--on-display" ]; then
  program=${1:?usage: window_manager_focus_test.sh PROGRAM WINDOW_MANAGER}
  manager=${2:?usage: window_manager_focus_test.sh PROGRAM WINDOW_MANAGER}
  require_tools dbus-run-session xdotool xprop xlogo "$manager"
  # Some window managers look for a session bus; each run gets its own.
  on_display_wrapper=(dbus-run-session --)
  run_again_on_display 1920x1080 120 "$program" "$manager"
fi

program=$2
manager=$3
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

manager_log=$(mktemp)
"$manager" >"$manager_log" 2>&1 &
pids+=($!)
manager_pid=$!
# The window manager is ready once it has claimed the screen. (Outputs are
# read whole before they are searched: a reader that stops early would fail
# the writer, and with it the pipeline.)
manager_ready() {
  local claim
  claim=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
  [[ $claim == *"window id"* ]]
}
for _ in $(seq 300); do
  manager_ready && break
  sleep 0.1
done
manager_ready || fail "$manager did not start: $(cat "$manager_log")"
rm -f "$manager_log"

"$program" &
pids+=($!)
program_pid=$!
window=$(program_window)

# The prompts are the program's other windows; their title is today's date.
prompt_count() { xdotool search --all --pid "$program_pid" --onlyvisible --name '.' 2>/dev/null | grep -cvx "$window" || true; }
wait_for_prompts() {
  local want=$1
  for _ in $(seq 100); do
    [ "$(prompt_count)" -eq "$want" ] && return 0
    sleep 0.1
  done
  return 1
}
# Until the window that must take the next key has the keyboard: the open
# prompt while one is shown, else the main window. A key sent while the
# keyboard is still on its way (on a prompt that is closing, say) would be
# lost. False if it never comes.
wait_until_program_active() {
  local active wanted
  for _ in $(seq 50); do
    active=$(xdotool getwindowfocus 2>/dev/null || true)
    wanted=$(xdotool search --all --pid "$program_pid" --onlyvisible --name '.' 2>/dev/null | grep -vx "$window" || true)
    [ -n "$wanted" ] || wanted=$window
    [ -n "$active" ] && grep -qx "$active" <<<"$wanted" && return 0
    sleep 0.1
  done
  return 1
}

wait_until_program_active || fail "$manager did not give the new window the keyboard"
# One prompt per setting: the entries of --help's "Starting values".
settings=$("$program" --help | sed -n '/^Starting values:$/,/^$/p' | grep -c '^  --')
[ "$settings" -gt 0 ] || fail "$program --help lists no starting values"
xdotool key alt+r
for prompt in $(seq "$settings"); do
  wait_for_prompts 1 || fail "prompt $prompt did not open"
  wait_until_program_active || fail "prompt $prompt did not take the keyboard"
  xdotool key Return
  if [ "$prompt" -lt "$settings" ]; then
    # The next prompt replaces this one.
    for _ in $(seq 50); do
      [ "$(prompt_count)" -le 1 ] && break
      sleep 0.1
    done
  fi
done
wait_for_prompts 0 || fail "the last prompt did not close"
wait_until_program_active || fail "the keyboard did not come back after the last prompt"

xdotool key alt+r
wait_for_prompts 1 || fail "Alt+R after the last prompt did not open the first prompt again"
wait_until_program_active || fail "the first prompt did not take the keyboard"
xdotool key Escape
wait_for_prompts 0 || fail "Esc did not cancel the prompt"
wait_until_program_active || fail "the keyboard did not come back after Cancel"

# Another program's window over the star field, then gone.
xlogo -geometry 400x300+200+200 &
pids+=($!)
other=$!
for _ in $(seq 50); do
  xdotool search --pid "$other" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 0.5
kill "$other"
wait "$other" 2>/dev/null || true
wait_until_program_active || fail "the keyboard did not come back after a window above closed"

wait_until_program_active || fail "the keyboard is not on the window before the last Esc"
expect_esc_ends_program "$program_pid"
kill -0 "$manager_pid" 2>/dev/null || fail "$manager died during the run"
echo "window_manager_focus_test: under $manager every key reached the program without a click"
