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
trap stop_virtual_display EXIT
timeout 150 dbus-run-session -- /usr/bin/python3 "$check" "$program"
