#!/usr/bin/env bash
# The built program's command line, run as a user runs it, with no display
# at all: --help and --version answer on stdout with status 0; a refused
# option or value is one line on stderr with status 2, before any display is
# looked for; every accepted value gets as far as opening the display, which
# then fails with one line and status 1. Nothing may dump core.
#
# Usage: command_line_program_test.sh PROGRAM VERSION
set -euo pipefail
. "$(dirname "$0")/harness.sh"

program=${1:?usage: command_line_program_test.sh PROGRAM VERSION}
version=${2:?usage: command_line_program_test.sh PROGRAM VERSION}
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
failures=0

# Reports a failed check and goes on with the others; the end fails if any did.
record_failure() { echo "command_line_program_test: $*" >&2; failures=$((failures + 1)); }

# Runs the program with no display in reach; sets $status, $out and $err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XSCREENSAVER_WINDOW "$@" \
    >"$workdir/out" 2>"$workdir/err" || status=$?
  out=$(cat "$workdir/out")
  err=$(cat "$workdir/err")
}

# Status $1, and on stderr exactly one line (ended by a line feed) holding $2.
expect_one_line() {
  local expected_status=$1 fragment=$2 what=$3
  [ "$status" -eq "$expected_status" ] || record_failure "$what: status $status, wanted $expected_status (stderr: $err)"
  [ -z "$out" ] || record_failure "$what: printed on stdout: $out"
  [ "$(wc -l <"$workdir/err")" -eq 1 ] && [ "$(tail -c 1 "$workdir/err" | od -An -c | tr -d ' ')" = '\n' ] ||
    record_failure "$what: stderr is not exactly one line: $err"
  [[ $err == *"$fragment"* ]] || record_failure "$what: stderr lacks '$fragment': $err"
}

for option in --help -h; do
  run "$program" "$option"
  [ "$status" -eq 0 ] || record_failure "$option: status $status"
  [ -z "$err" ] || record_failure "$option: wrote on stderr: $err"
  for text in "--interval MS" "from 1 to" "(default 100)" "--decay-factor N" "-32768 to 32767" \
              "--magnification X" "--coefficient-e X" "--no-hide-transients" "--root" "--window-id ID"; do
    [[ $out == *"$text"* ]] || record_failure "$option: the help lacks '$text'"
  done
done

for option in --version -v; do
  run "$program" "$option"
  [ "$status" -eq 0 ] && [ "$out" = "halvora $version" ] && [ -z "$err" ] ||
    record_failure "$option: status $status, stdout '$out', stderr '$err'"
done

# No display: nothing set, an X display nobody serves, a Wayland socket that
# is not there.
run "$program"
expect_one_line 1 "cannot open a display" "no DISPLAY"
for n in $(seq 700 799); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
run env DISPLAY=":$n" "$program"
expect_one_line 1 "no X server answers at ':$n'" "DISPLAY=:$n, no X server"
# Qt's own options name the display and platform in the line as well.
run "$program" -display ":$n"
expect_one_line 1 "no X server answers at ':$n'" "-display :$n, no X server"
# A platform the toolkit cannot start, one line that says why: none of that
# name, an empty name, and screens too large to hold, whose memory the
# toolkit fails to get. Under AddressSanitizer an allocation that large is
# the sanitizer's own error, never a std::bad_alloc the program could
# answer, so the screens are tried in the plain build only.
# (ldd's whole list is read first: grep -q leaving early would end ldd with
# SIGPIPE, and pipefail would then call a sanitized build plain.)
sanitized=false
[[ $(ldd "$program" 2>/dev/null) == *libasan* ]] && sanitized=true
while IFS='|' read -r platform fragment; do
  $sanitized && [[ $platform == vnc:* ]] && continue
  run "$program" -platform "$platform"
  expect_one_line 1 "$fragment" "-platform '$platform'"
done <<'EOF'
halvora-nowhere|with the platform 'halvora-nowhere'
|the platform name is empty
vnc:size=30000x30000|the toolkit failed to start the platform 'vnc:size=30000x30000': not enough memory
vnc:size=65535x65535|the toolkit failed to start the platform 'vnc:size=65535x65535': not enough memory
vnc:size=2147483647x1|the toolkit failed to start the platform 'vnc:size=2147483647x1': not enough memory
EOF
mkdir -m 700 "$workdir/runtime"
run env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=halvora-nowhere XDG_RUNTIME_DIR="$workdir/runtime" "$program"
expect_one_line 1 "cannot open a display" "Wayland, no compositor"

# Accepted values pass the command line and fail only at the display.
accepted=(
  "--interval 1" "--interval 65535" "--interval 10.5" "--interval 1.4" "--decay-factor -32768"
  "--decay-factor 32767.4" "--magnification -3.4028235e38" "--magnification 0" "--coefficient-a 0.02"
  "--coefficient-e -1e300" "--no-start-at-centre --no-dynamics --hide-transients" "--interval=5 --interval 7"
  "-platform xcb" "--root" "--window-id 0x1a00003" "-window-id 12345"
)
for arguments in "${accepted[@]}"; do
  # shellcheck disable=SC2086  # each entry is words to split
  run "$program" $arguments
  expect_one_line 1 "cannot open a display" "$arguments"
done

# Refused values, the answers the prompts refuse among them: status 2 and
# one line naming the option and the value.
refused=(
  "--interval|0" "--interval|65536" "--interval|-5" "--interval|abc" "--interval|0.6" "--interval|65535.4"
  "--interval|nan" "--interval|inf" "--interval|1e400" "--interval|10,5" "--interval|" "--interval|   "
  "--interval|١٢" "--interval|１２" "--interval|5$(printf '\001')" "--interval|$(printf '5\nX')"
  "--decay-factor|32768" "--decay-factor|-32769" "--decay-factor|32767.5" "--decay-factor|x"
  "--magnification|1e39" "--magnification|nan" "--coefficient-a|x" "--coefficient-c|inf"
  "--coefficient-e|1e400" "--coefficient-b|0,5" "--window-id|nope" "--window-id|0" "--window-id|0x1g"
  "--window-id|-1" "--window-id|4294967296"
)
for entry in "${refused[@]}"; do
  option=${entry%%|*}
  value=${entry#*|}
  run "$program" "$option" "$value"
  expect_one_line 2 "halvora: $option '" "$option '$value'"
done
# Qt's options other than -platform and -display are unknown here: a style
# sheet of /dev/zero would be read without end.
for arguments in "--bogus" "-hv" "stars" "--interval" "--root=1" "--dynamics=no" "-stylesheet /dev/zero" \
                 "-platform xcb -stylesheet=/dev/zero" "-platformpluginpath /tmp" "-style fusion" "-reverse"; do
  # shellcheck disable=SC2086
  run "$program" $arguments
  expect_one_line 2 "halvora: " "$arguments"
done
run env XSCREENSAVER_WINDOW=nope "$program"
expect_one_line 2 "XSCREENSAVER_WINDOW 'nope'" "XSCREENSAVER_WINDOW=nope"

[ "$failures" -eq 0 ] || fail "$failures failures"
echo "command_line_program_test: help, version, refusals (status 2) and no display (status 1) as promised"
