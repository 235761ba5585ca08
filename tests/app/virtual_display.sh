# Sourced by the whole-program tests: a virtual X display of its own for each
# run. The X server picks the first free display number itself, so runs in
# parallel (CTest's, or other programs') cannot take the same one.
#
#   start_virtual_display 1920x1080 [XVFB_OPTION...]
#                       # exports DISPLAY; the server's pid is in
#                       # VIRTUAL_DISPLAY_PID; 24 bits per pixel unless the
#                       # size names its depth (1024x768x8)
#   stop_virtual_display

start_virtual_display() {
  local number_file screen=$1
  [[ $screen == *x*x* ]] || screen+=x24
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "${@:2}" 3>"$number_file" >/dev/null 2>&1 &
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
