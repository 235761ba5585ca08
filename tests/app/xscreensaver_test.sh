#!/usr/bin/env bash
# The real screensaver daemon runs the built program as its hack, as a user
# would set it up: `programs:` in ~/.xscreensaver names it with --root.
# Activated, the daemon's window must show all five level-1 colours;
# deactivated, the daemon ends the program and it must be gone soon after.
#
# The daemon refuses to run hacks as root, so as root the daemon and the
# program run as the user nobody, with a home of their own, on an X server
# that lets any local user connect (-ac). The program is copied into a
# world-readable folder, since the build tree may not be readable by nobody.
# Every wait is bounded, so the test cannot hang.
#
# Usage: xscreensaver_test.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/harness.sh"

program=${1:?usage: xscreensaver_test.sh PROGRAM}
require_tools Xvfb xscreensaver xscreensaver-command import convert

workdir=$(mktemp -d)
cleanup() {
  stop_virtual_display
  rm -rf "$workdir"
}
trap cleanup EXIT
chmod 755 "$workdir"
install -m 755 "$program" "$workdir/halvora"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v runuser >/dev/null || fail "runuser is missing"
  as_user=(runuser -u nobody --)
fi
home=$workdir/home
mkdir -m 700 "$home" "$workdir/runtime"
cat >"$home/.xscreensaver" <<CONFIG
mode: one
selected: 0
timeout: 1:00:00
lock: False
splash: False
fade: False
unfade: False
programs: $workdir/halvora --root \\n
CONFIG
log=$home/xscreensaver.log
# A failure shows the daemon's log.
fail_log=$log
[ "$(id -u)" -eq 0 ] && chown -R nobody "$home" "$workdir/runtime"

start_virtual_display 1280x1024 -ac || fail "Xvfb did not start"
display=$DISPLAY

# The user's environment, plus the sanitizers' settings when the program has them.
user_env=(env -i "HOME=$home" "DISPLAY=$display" "PATH=/usr/bin:/bin" "XDG_RUNTIME_DIR=$workdir/runtime")
for variable in ASAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!variable:-}" ] && user_env+=("$variable=${!variable}")
done
# The leak suppressions live in the source tree, which nobody may not read.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]] && [ -r "${BASH_REMATCH[1]}" ]; then
  install -m 644 "${BASH_REMATCH[1]}" "$workdir/lsan.supp"
  user_env+=("LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$workdir/lsan.supp}")
fi
command_as_user() { "${as_user[@]}" "${user_env[@]}" xscreensaver-command "$@" >/dev/null 2>&1; }

"${as_user[@]}" "${user_env[@]}" xscreensaver --no-splash --verbose >"$log" 2>&1 &
daemon_pid=$!
for _ in $(seq 300); do
  kill -0 "$daemon_pid" 2>/dev/null || fail "the daemon ended at start-up"
  command_as_user -version && break
  sleep 0.1
done
command_as_user -version || fail "the daemon did not answer within thirty seconds"

# Runs hack NUMBER of the list, whose command line is COMMAND.
run_hack() {
  local number=$1 command=$2 hack_pid="" missing state ended=""
  command_as_user -select "$number" || fail "the daemon refused to activate hack $number"
  for _ in $(seq 100); do
    hack_pid=$(grep -F "forked \"$command\" in pid" "$log" | sed -n 's/.* in pid \([0-9]*\).*/\1/p' | tail -n 1 || true)
    [ -n "$hack_pid" ] && break
    sleep 0.1
  done
  [ -n "$hack_pid" ] || fail "the daemon did not start $command"

  # The whole screen is the daemon's window; a margin keeps clear of its edges.
  for _ in $(seq 50); do
    import -display "$display" -window root "$workdir/screen.png"
    missing=$(missing_level1_colours "$workdir/screen.png" 1240x984+20+20)
    [ -z "$missing" ] && break
    sleep 0.2
  done
  [ -z "$missing" ] || fail "level-1 colours${missing} not seen on the daemon's window with $command"
  [ -n "${XSCREENSAVER_TEST_SCREENSHOTS:-}" ] && cp "$workdir/screen.png" "$XSCREENSAVER_TEST_SCREENSHOTS/hack$number.png"

  command_as_user -deactivate || fail "the daemon refused to deactivate"
  for _ in $(seq 50); do
    state=$(awk '{print $3}' "/proc/$hack_pid/stat" 2>/dev/null || echo gone)
    if [ "$state" = gone ] || [ "$state" = Z ]; then ended=yes; break; fi
    sleep 0.1
  done
  [ -n "$ended" ] || fail "$command still runs five seconds after the daemon deactivated"
}
run_hack 1 "$workdir/halvora --root"

command_as_user -exit || true
wait "$daemon_pid" 2>/dev/null || true
if grep -Ei 'XCB error|AddressSanitizer|runtime error|LeakSanitizer|crashed|abnormally' "$log"; then
  fail "the program reported errors under the daemon"
fi
echo "xscreensaver_test: the daemon's window showed every level-1 colour; deactivating ended the program"
