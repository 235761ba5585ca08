#!/usr/bin/env bash
# Runs --wallpaper under KWin, two outputs of 1280 x 720 logical pixels at
# scale 1.5, as an unprivileged user.
#
# Headless (--virtual), read from the program's own log of the protocol
# (WAYLAND_DEBUG): each output's surface asks for its preferred scale and,
# once KWin names 1.5, shows buffers of 1920 x 1080 pixels, never larger,
# through a viewport of 1280 x 720 at buffer scale 1; its pictures keep
# coming with damage smaller than the whole; --layer bottom asks for the
# bottom layer, the default for the background one.
#
# KWin has no screen-copy protocol, so the pictures themselves are read back
# from KWin run on an X display (--x11-display), whose outputs are X windows
# of their device pixels (moved side by side): at 1.5 each shows every level-1 colour and moves,
# its stars are 1.5 times as wide as at scale 1 and their edges blend over no
# more pixels.
#
# Usage: kwin_wallpaper_test.sh PROGRAM STAR_EDGES [SHOTS_DIRECTORY]
set -euo pipefail

. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/sway_session.sh"
. "$(dirname "$0")/kwin_session.sh"

program=${1:?usage: kwin_wallpaper_test.sh PROGRAM STAR_EDGES [SHOTS_DIRECTORY]}
star_edges=${2:?usage: kwin_wallpaper_test.sh PROGRAM STAR_EDGES [SHOTS_DIRECTORY]}
require_tools kwin_wayland Xvfb setpriv convert compare import xwininfo xdotool

work=$(mktemp -d)
shots=${3:-$work}
mkdir -p "$shots"
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  stop_kwin
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

alive() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(tail -n 20 "$work/program.log")"; }

start_program() {
  local copy
  copy=$(desktop_copy "$program")
  as_desktop_user env WAYLAND_DEBUG=client "$copy" --wallpaper "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
}

stop_program() {
  kill -TERM "$program_pid"
  expect_program_ends "$program_pid" SIGTERM "$work/program.log"
  program_pid=""
}

# The layer surfaces of the log, one line each: "SURFACE LAYER".
layer_surfaces() {
  sed -n 's/.*get_layer_surface(new id [^,]*, \(wl_surface@[0-9]*\), wl_output@[0-9]*, \([0-9]*\), "halvora").*/\1 \2/p' \
    "$work/program.log"
}

# For SURFACE, one line per picture it showed: "WIDTHxHEIGHT BUFFER_SCALE
# DESTINATION DAMAGES", the buffer's size by the create_buffer that made the
# attached buffer, the buffer scale and viewport destination in force, and
# how many damage boxes went with it (0 for the whole buffer).
pictures_of() {
  local viewport
  viewport=$(sed -n "s/.*get_viewport(new id \(wp_viewport@[0-9]*\), $1).*/\1/p" "$work/program.log" | head -n 1)
  awk -v surface="$1" -v viewport="${viewport:-none}" '
    / -> wl_shm_pool@[0-9]*\.create_buffer\(/ {
      match($0, /new id wl_buffer@[0-9]*/); id = substr($0, RSTART + 7, RLENGTH - 7)
      split(substr($0, RSTART + RLENGTH), a, /[(), ]+/); size[id] = a[3] "x" a[4]
    }
    index($0, " -> " viewport ".set_destination(") {
      match($0, /set_destination\([0-9-]*, [0-9-]*\)/); destination = substr($0, RSTART + 16, RLENGTH - 17)
      gsub(/, /, "x", destination)
    }
    index($0, " -> " surface ".set_buffer_scale(") { match($0, /\([0-9]*\)/); scale = substr($0, RSTART + 1, RLENGTH - 2) }
    index($0, " -> " surface ".attach(") { match($0, /wl_buffer@[0-9]*/); attached = size[substr($0, RSTART, RLENGTH)]; damages = 0 }
    index($0, " -> " surface ".damage_buffer(") { damages++; if ($0 ~ /damage_buffer\(0, 0, [0-9]*, [0-9]*\)/ && damages == 1) whole = 1; else whole = 0 }
    index($0, " -> " surface ".commit()") && attached != "" {
      print attached, (scale == "" ? 1 : scale), (destination == "" ? "none" : destination), (whole ? 0 : damages)
      attached = ""; whole = 0
    }' "$work/program.log"
}

headless_part() {
  start_kwin "$work" --virtual --width 1280 --height 720 --scale 1.5 --output-count 2 || fail "KWin did not start"
  start_program
  local surfaces="" count=0
  for _ in $(seq 100); do
    sleep 0.1
    alive
    surfaces=$(layer_surfaces)
    count=$(wc -l <<<"$surfaces")
    [ -n "$surfaces" ] && [ "$count" -eq 2 ] && break
  done
  [ "$count" -eq 2 ] || fail "$count layer surfaces, not one for each of the two outputs"
  grep -q " -> wp_fractional_scale_manager_v1@[0-9]*\.get_fractional_scale(" "$work/program.log" ||
    fail "the program asked for no preferred scale"

  local surface layer pictures sharp moving sizes
  while read -r surface layer; do
    [ "$layer" -eq 0 ] || fail "$surface is on layer $layer, not the background layer (0)"
    sharp=0
    for _ in $(seq 100); do
      sleep 0.1
      alive
      pictures=$(pictures_of "$surface")
      sharp=$(grep -c "^1920x1080 1 1280x720 " <<<"$pictures" || true)
      [ "$sharp" -ge 20 ] && break
    done
    [ "$sharp" -ge 20 ] || fail "$surface: $sharp pictures of 1920x1080 in a 1280x720 viewport at buffer scale 1:" \
      "$(sort <<<"$pictures" | uniq -c | head)"
    # Never more pixels than the output has: at most 1920 x 1080, at buffer scale 1.
    sizes=$(cut -d' ' -f1,2 <<<"$pictures" | sort -u | tr '\n' ' ')
    while read -r size scale _; do
      [ "$scale" -eq 1 ] || fail "$surface: a picture at buffer scale $scale ($sizes)"
      [ "${size%x*}" -le 1920 ] && [ "${size#*x}" -le 1080 ] || fail "$surface: a buffer of $size ($sizes)"
    done <<<"$pictures"
    # Moving: pictures that change only some boxes keep coming.
    moving=$(awk '$4 > 0' <<<"$pictures" | wc -l)
    [ "$moving" -ge 10 ] || fail "$surface: only $moving pictures changed part of the field"
    echo "kwin_wallpaper_test: $surface: $sharp pictures of 1920x1080 through a 1280x720 viewport" \
      "($moving of them changing part of the field); buffers made: $sizes"
  done <<<"$surfaces"
  stop_program

  start_program --layer bottom
  for _ in $(seq 50); do
    sleep 0.1
    alive
    [ "$(layer_surfaces | wc -l)" -eq 2 ] && break
  done
  [ "$(layer_surfaces | cut -d' ' -f2 | sort -u)" = 1 ] ||
    fail "with --layer bottom: $(layer_surfaces | tr '\n' ' '), not two surfaces on the bottom layer (1)"
  stop_program
  echo "kwin_wallpaper_test: --layer bottom puts both surfaces on the bottom layer"
  stop_kwin
}

# The X windows of KWin's outputs, one id a line.
output_windows() { xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "KDE Wayland Compositor.*/\1/p'; }

# Shows the field at SCALE on KWin windowed on the X display; the shot of
# its first output in FILE, what star_edges says of it in `edges`.
windowed_field() {
  local scale=$1 file=$2 window missing=""
  mkdir "$work/at-$scale"
  start_kwin "$work/at-$scale" --x11-display "$DISPLAY" --width 1280 --height 720 --scale "$scale" --output-count 2 ||
    fail "KWin did not start on the X display"
  start_program
  local windows
  windows=$(output_windows)
  [ "$(wc -l <<<"$windows")" -eq 2 ] || fail "KWin made $(wc -l <<<"$windows") output windows, not 2"
  # Both open at the display's corner, one over the other; the display keeps
  # only what it shows, so they go side by side to be read.
  xdotool windowmove "$(tail -n 1 <<<"$windows")" 1920 0
  for window in $windows; do
    for _ in $(seq 50); do
      sleep 0.2
      alive
      import -window "$window" "$file"
      missing=$(missing_level1_colours "$file")
      [ -z "$missing" ] && break
    done
    [ -z "$missing" ] || fail "at scale $scale, level-1 colours$missing not seen on output window $window ($file)"
  done
  # Moving: the same output a moment later.
  local changed=0
  for _ in $(seq 25); do
    sleep 0.2
    import -window "$window" "$work/later.png"
    changed=$(compare -metric AE "$file" "$work/later.png" null: 2>&1) || true
    [ "${changed%%.*}" -gt 0 ] && break
  done
  [ "${changed%%.*}" -gt 0 ] || fail "at scale $scale the field does not move on $window"
  edges=$("$star_edges" "$file") || fail "no star stands alone at scale $scale ($file)"
  stop_program
  stop_kwin
}

windowed_part() {
  start_virtual_display 3840x1080 || fail "Xvfb did not start"
  local at_1 at_15 width_1 blend_1 width_15 blend_15
  windowed_field 1 "$shots/kwin-scale-1.png"
  at_1=$edges
  windowed_field 1.5 "$shots/kwin-scale-1.5.png"
  at_15=$edges
  identify -format '%wx%h' "$shots/kwin-scale-1.5.png" | grep -qx 1920x1080 ||
    fail "at scale 1.5 the output is $(identify -format '%wx%h' "$shots/kwin-scale-1.5.png"), not 1920x1080"
  read -r _ width_1 _ blend_1 _ <<<"$at_1"
  read -r _ width_15 _ blend_15 _ <<<"$at_15"
  # 1.5 times as wide, within the rounding of a star's size to whole pixels.
  [ $((2 * width_15)) -ge $((3 * width_1 - 4)) ] && [ $((2 * width_15)) -le $((3 * width_1 + 4)) ] ||
    fail "at scale 1.5 the stars are $width_15 pixels wide, at scale 1 $width_1"
  [ "$blend_15" -le "$blend_1" ] ||
    fail "at scale 1.5 the stars' edges blend over $blend_15 pixels, at scale 1 over $blend_1: scaled, not drawn sharp"
  echo "kwin_wallpaper_test: on KWin's output windows, scale 1: $at_1; scale 1.5: $at_15"
}

headless_part
windowed_part
