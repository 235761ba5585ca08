#!/usr/bin/env bash
# Runs a test that is a program rather than a script on a virtual X display
# of its own, started as every whole-program test starts its display.
#
# Usage: on_display.sh WxH COMMAND [ARG...]
set -euo pipefail
. "$(dirname "$0")/harness.sh"

size=${1:?usage: on_display.sh WxH COMMAND [ARG...]}
shift
require_tools Xvfb
start_virtual_display "$size" || fail "Xvfb did not start"
trap stop_virtual_display EXIT
status=0
"$@" || status=$?
exit "$status"
