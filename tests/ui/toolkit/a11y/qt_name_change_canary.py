#!/usr/bin/python3
"""Canary: Qt's AT-SPI bridge announces a changed accessible name with the
object itself where the new name belongs (name_change_relay works around it).

Usage: qt_name_change_canary.py PROGRAM, inside a D-Bus session with DISPLAY
set; PROGRAM is qt_renamed_button. Presses its button over the bus and reads
the name-change event Qt sends. Exits 0 while the event carries no text, and
1 once it carries the new name: then the relay can go. Every wait is bounded.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_S = 10.0


def pump_until(what, probe):
    context = GLib.MainContext.default()
    end = time.monotonic() + WAIT_S
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        try:
            found = probe()
        except Exception:  # the tree may change under the probe
            found = None
        if found:
            return found
        time.sleep(0.02)
    sys.exit("qt_name_change_canary: timed out waiting for " + what)


def button_of(process):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == process.pid:
            for node in pyatspi.findAllDescendants(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON):
                return node
    return None


def main():
    renames = []
    pyatspi.Registry.registerEventListener(
        lambda event: renames.append(event.any_data), "object:property-change:accessible-name")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([sys.argv[1]], env=env)
    try:
        button = pump_until("the button on the bus", lambda: button_of(process))
        actions = button.queryAction()
        actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("Press"))
        pump_until("the name-change event", lambda: renames)
    finally:
        process.terminate()
        process.wait(timeout=WAIT_S)
    if renames[0] == "After":
        sys.exit("qt_name_change_canary: Qt announces the new name itself now: "
                 "ui/toolkit/a11y/name_change_relay can go")
    print("qt_name_change_canary: Qt announced the rename with %r, not the name" % (renames[0],))


main()
