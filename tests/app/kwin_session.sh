# Sourced by the whole-program tests: a KWin of its own, as the unprivileged
# user of sway_session.sh (source that first), with a runtime directory of
# its own in the test's work directory.
#
# Debian's kwin_wayland carries a file capability (cap_sys_resource), which
# an unprivileged user may not take on exec: the compositor runs from a plain
# copy, whose file name must still end in kwin_wayland (KWin reads its own
# name to find its settings and plugins). It needs a HOME it may write.
# KWin starts the programs named
# after its options once it takes clients; one of them marks it ready.
#
#   start_kwin WORKDIR OPTION...   OPTIONs are kwin_wayland's: --virtual or
#                                  --x11-display, sizes, scale, outputs;
#                                  WORKDIR's parents must be open to all;
#                                  exports WAYLAND_DISPLAY and
#                                  XDG_RUNTIME_DIR; the compositor's pid is in
#                                  KWIN_PID
#   stop_kwin

start_kwin() {
  local workdir=$1 ready
  shift
  chmod 755 "$workdir"
  # KWin writes its settings under HOME, and fails when it cannot: the
  # user's home (as_desktop_user's) is a folder the user owns.
  SWAY_WORKDIR=$workdir/kwin-home
  mkdir -m 0755 "$SWAY_WORKDIR"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$SWAY_WORKDIR"
  export XDG_RUNTIME_DIR=$workdir/kwin-runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$XDG_RUNTIME_DIR"
  local compositor=$workdir/kwin_wayland
  cp "$(command -v kwin_wayland)" "$compositor"
  chmod 755 "$compositor"
  ready=$XDG_RUNTIME_DIR/ready
  unset WAYLAND_DISPLAY WAYLAND_SOCKET SWAYSOCK
  # KWin composites with its own painter (KWIN_COMPOSE=Q): there is no GPU, and
  # an X display shows what that painter draws.
  as_desktop_user env QT_QPA_PLATFORM=offscreen KWIN_COMPOSE=Q ${DISPLAY:+DISPLAY=$DISPLAY} "$compositor" --socket kwin "$@" \
    "$(command -v touch) $ready" >"$workdir/kwin.log" 2>&1 &
  KWIN_PID=$!
  for _ in $(seq 200); do
    [ -e "$ready" ] && break
    kill -0 "$KWIN_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -e "$ready" ]; then
    echo "kwin session: KWin did not start: $(tail -n 5 "$workdir/kwin.log")" >&2
    return 1
  fi
  export WAYLAND_DISPLAY=kwin
}

stop_kwin() {
  [ -n "${KWIN_PID:-}" ] || return 0
  kill "$KWIN_PID" 2>/dev/null || true
  wait "$KWIN_PID" 2>/dev/null || true
  KWIN_PID=""
}
