# Sourced by the whole-program tests: a headless sway of its own, with the
# pixman renderer and no input devices, as the machine's CI has no GPU and
# no seat. sway refuses to run as root, so under root the compositor and its
# clients run as the unprivileged user nobody, with a runtime directory of
# their own in the test's work directory; root's own tools (grim, swaymsg)
# still reach them.
#
#   start_sway WORKDIR [CONFIG_LINE...]   WORKDIR's parents must be open to all;
#                                         exports WAYLAND_DISPLAY, SWAYSOCK and
#                                         XDG_RUNTIME_DIR; the compositor's pid
#                                         is in SWAY_PID
#   as_desktop_user COMMAND...            runs COMMAND as the compositor's user
#                                         (exec: the pid stays the command's)
#   desktop_copy FILE                     prints the path of a copy of FILE that
#                                         the compositor's user may run
#   stop_sway

as_desktop_user() {
  if [ "$(id -u)" -eq 0 ]; then
    # Only what is set: sway takes an empty SWAYSOCK for the path of its socket.
    local variables=(HOME="$SWAY_WORKDIR" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" PATH="$PATH") name
    for name in WAYLAND_DISPLAY SWAYSOCK WLR_BACKENDS WLR_RENDERER WLR_LIBINPUT_NO_DEVICES LSAN_OPTIONS ASAN_OPTIONS \
      UBSAN_OPTIONS; do
      [ -n "${!name:-}" ] && variables+=("$name=${!name}")
    done
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all env -i "${variables[@]}" "$@"
  fi
  exec "$@"
}

desktop_copy() {
  local copy
  copy="$SWAY_WORKDIR/$(basename "$1")"
  cp "$1" "$copy"
  chmod 755 "$copy"
  echo "$copy"
}

start_sway() {
  SWAY_WORKDIR=$1
  shift
  # The user must reach its files: the work directory is open to read.
  chmod 755 "$SWAY_WORKDIR"
  export XDG_RUNTIME_DIR=$SWAY_WORKDIR/sway-runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$XDG_RUNTIME_DIR"
  {
    echo "xwayland disable"
    echo "default_border none"
    printf '%s\n' "$@"
  } >"$SWAY_WORKDIR/sway.config"
  chmod 644 "$SWAY_WORKDIR/sway.config"
  unset WAYLAND_DISPLAY SWAYSOCK DISPLAY
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    as_desktop_user sway -c "$SWAY_WORKDIR/sway.config" >"$SWAY_WORKDIR/sway.log" 2>&1 &
  SWAY_PID=$!
  local socket="" ipc=""
  for _ in $(seq 100); do
    socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-? 2>/dev/null | head -n 1) || true
    ipc=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1) || true
    [ -n "$socket" ] && [ -n "$ipc" ] && break
    kill -0 "$SWAY_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$socket" ] || [ -z "$ipc" ]; then
    echo "sway session: sway did not start: $(tail -n 5 "$SWAY_WORKDIR/sway.log")" >&2
    return 1
  fi
  export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
  # Ready once it answers on its IPC socket.
  for _ in $(seq 50); do
    swaymsg -t get_version >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "sway session: sway does not answer on $ipc" >&2
  return 1
}

stop_sway() {
  [ -n "${SWAY_PID:-}" ] || return 0
  kill "$SWAY_PID" 2>/dev/null || true
  wait "$SWAY_PID" 2>/dev/null || true
  SWAY_PID=""
}
