# Sourced by the whole-program tests, after they define fail(): sends Esc
# and expects the program to end by itself within five seconds, with
# status 0. The program must be a child of the calling shell; when it writes
# to a log, the log's tail goes with a failure.
#
#   expect_esc_ends_program PID [LOG]
expect_esc_ends_program() {
  local pid=$1 log=${2:-} status=0
  xdotool key Escape
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "Esc did not end the program"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "program ended with status $status${log:+: $(tail -n 40 "$log")}"
}
