#!/usr/bin/env bash
# Meets the built program as a screen reader does: on a virtual X display, in
# a D-Bus session of its own whose AT-SPI bus D-Bus starts on first use,
# atspi_check.py starts the program and drives it over the bus. Every wait is
# bounded, so the test cannot hang.
#
# Usage: atspi_test.sh PROGRAM
set -euo pipefail

fail() { echo "atspi_test: $*" >&2; exit 1; }

program=${1:?usage: atspi_test.sh PROGRAM}
check=$(cd "$(dirname "$0")" && pwd)/atspi_check.py
for tool in xvfb-run dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (script/bootstrap installs it)"
done
# Debian's own Python, whatever python3 comes first on the PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (script/bootstrap installs it)"

# The program must meet the bus, not Qt's offscreen platform.
unset QT_QPA_PLATFORM
timeout 150 xvfb-run -a -s '-screen 0 1920x1080x24' dbus-run-session -- /usr/bin/python3 "$check" "$program"
