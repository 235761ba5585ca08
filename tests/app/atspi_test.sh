#!/usr/bin/env bash
# Meets the built program as a screen reader does: on a virtual X display, in
# a D-Bus session of its own whose AT-SPI bus D-Bus starts on first use,
# atspi_check.py starts the program and drives it over the bus. Every wait is
# bounded, so the test cannot hang.
#
# Usage: atspi_test.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/harness.sh"

program=${1:?usage: atspi_test.sh PROGRAM}
check=$(cd "$(dirname "$0")" && pwd)/atspi_check.py
require_tools Xvfb dbus-run-session xdotool
# Debian's own Python, whatever python3 comes first on the PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (script/bootstrap installs it)"

# The program must meet the bus, not Qt's offscreen platform.
unset QT_QPA_PLATFORM
start_virtual_display 1920x1080 || fail "Xvfb did not start"
suppressions=""
trap 'stop_virtual_display; rm -f "$suppressions"' EXIT
# Under LeakSanitizer: Qt's AT-SPI bridge, which lives in QtGui and only
# wakes when a screen reader is on the bus, may still hold the objects of a
# bus exchange in flight when the program ends. Suppressed for this test
# alone, so that every other test still sees any leak through QtGui.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]] && [ -r "${BASH_REMATCH[1]}" ]; then
  suppressions=$(mktemp)
  { cat "${BASH_REMATCH[1]}"; echo "leak:libQt6Gui.so"; } >"$suppressions"
  export LSAN_OPTIONS="${LSAN_OPTIONS/${BASH_REMATCH[1]}/$suppressions}"
fi
timeout 150 dbus-run-session -- /usr/bin/python3 "$check" "$program"
