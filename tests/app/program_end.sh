# Sourced by the whole-program tests, after they define fail(). The program
# must be a child of the calling shell; when it writes to a log, the log's
# tail goes with a failure.
#
#   expect_program_ends PID WHAT [LOG]   it ends by itself within five
#                                        seconds of WHAT, with status 0
#   expect_esc_ends_program PID [LOG]    the same after an Esc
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
