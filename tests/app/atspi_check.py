#!/usr/bin/python3
"""Drives the running program through the AT-SPI bus, as a screen reader does.

Usage: atspi_check.py PROGRAM  (inside a D-Bus session with the AT-SPI bus up
and DISPLAY set). Starts PROGRAM itself and checks, in order: the tree; Press
on Refresh opens a modal prompt offering the interval; presses behind the
prompt change nothing; every text query on its field returns; after Cancel or
Esc the main window is active with Refresh focused; at a 1 ms interval the
program stays quiet on the bus; the Full Screen button's rename is announced
once; Press on Exit ends the program with status 0. Every wait is bounded.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CALL_TIMEOUT_MS = 5000
WAIT_S = 10.0
QUIET_EVENTS_PER_S = 5.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Events:
    """Every object, window and focus event on the bus, as (type, source, data)."""

    def __init__(self):
        self.log = []
        pyatspi.Registry.registerEventListener(self._record, "object", "window", "focus")

    def _record(self, event):
        self.log.append((event.type, event.source, event.any_data))

    def mark(self):
        return len(self.log)

    def since(self, mark):
        return self.log[mark:]


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, probe, seconds=WAIT_S):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree may change under the probe
            found = None
        if found:
            return found
        pump(0.05)
    raise Failure("timed out waiting for " + what)


def children(node):
    return [child for child in node if child is not None]


def find_all(node, predicate):
    found = []
    for child in children(node):
        if predicate(child):
            found.append(child)
        found.extend(find_all(child, predicate))
    return found


def has(node, state):
    return node.getState().contains(state)


def named(role, name):
    return lambda node: node.getRole() == role and node.name == name


class Program:
    def __init__(self, path):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([path], env=env)
        self.app = wait_for("the program on the bus", self._find_app)
        self.window = wait_for("the main window", lambda: self.windows()[0] if self.windows() else None)

    def _find_app(self):
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        return children(self.app)

    def button(self, name):
        return find_all(self.window, named(pyatspi.ROLE_PUSH_BUTTON, name))[0]

    def dialogs(self):
        return [node for node in self.windows() if node.getRole() == pyatspi.ROLE_DIALOG]

    def alive(self):
        # Alive and answering: the process runs and its tree still replies.
        return self.process.poll() is None and self.window.name == "The Halvora"


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == "Press":
            action.doAction(index)
            return
    raise Failure("%s has no Press action" % node.name)


def key_binding(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == "Press":
            return action.getKeyBinding(index)
    return None


def check_tree(program):
    window = program.window
    # Qt's window role; AT-SPI calls an application's top-level window a frame.
    check(window.getRole() == pyatspi.ROLE_FRAME, "main window role is %s" % window.getRoleName())
    check(window.name == "The Halvora", "main window is named %r" % window.name)
    for name, keys in (("Refresh", "Alt+R"), ("Exit", "Alt+X"), ("Full Screen", "Alt+U")):
        button = program.button(name)
        check(key_binding(button) == keys, "%s presses with %r" % (name, key_binding(button)))
        check(has(button, pyatspi.STATE_SENSITIVE), "%s is not sensitive at start" % name)
    graphic = find_all(window, named(pyatspi.ROLE_IMAGE, "The Universe"))
    check(len(graphic) == 1, "no graphic named The Universe")
    check("star field" in graphic[0].description, "the graphic has no description")
    label = find_all(window, named(pyatspi.ROLE_LABEL, "Interval  =  100  ms"))
    check(len(label) == 1 and has(label[0], pyatspi.STATE_SHOWING), "no showing interval label")
    wait_for("Refresh to have the focus at start", lambda: has(program.button("Refresh"), pyatspi.STATE_FOCUSED))
    print("atspi_check: tree: frame (window) 'The Halvora', Refresh/Exit/Full Screen with Alt+R/X/U, "
          "graphic 'The Universe', the interval label")


def open_prompt(program):
    press(program.button("Refresh"))
    dialog = wait_for("the prompt", lambda: program.dialogs()[0] if program.dialogs() else None)
    field = wait_for("the prompt's field", lambda: find_all(dialog, lambda n: n.getRole() == pyatspi.ROLE_TEXT)[0])
    return dialog, field


def field_text(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def check_prompt(program, dialog, field):
    check(has(dialog, pyatspi.STATE_MODAL), "the prompt is not modal")
    check(field_text(field) == "100", "the prompt offers %r" % field_text(field))
    # The focus reaches the field, and the buttons behind are blocked, once
    # the dialog is active: a moment after it appears on the bus.
    wait_for("the prompt's field to take the focus", lambda: has(field, pyatspi.STATE_FOCUSED))
    for name in ("Refresh", "Exit", "Full Screen"):
        wait_for("%s to report itself blocked behind the prompt" % name,
                 lambda name=name: not has(program.button(name), pyatspi.STATE_SENSITIVE))
    print("atspi_check: Press on Refresh opened a modal prompt offering 100; the buttons behind it are blocked")


def check_presses_behind_prompt(program):
    frame = find_all(program.window, named(pyatspi.ROLE_IMAGE, "The Universe"))[0]
    extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    before = (extents.x, extents.y, extents.width, extents.height)
    for name in ("Refresh", "Full Screen", "Exit"):
        try:
            press(program.button(name))
        except Exception as error:  # a refused action is fine, a hang is not
            print("atspi_check: Press on %s behind the prompt: %s" % (name, error))
    pump(1.0)  # a button's Press clicks 100 ms later
    check(program.alive(), "the program ended behind the prompt")
    check(len(program.dialogs()) == 1, "%d prompts open after the presses" % len(program.dialogs()))
    check(program.button("Full Screen").name == "Full Screen", "the layout changed behind the prompt")
    extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check((extents.x, extents.y, extents.width, extents.height) == before, "the frame moved behind the prompt")
    print("atspi_check: Press on Refresh, Full Screen and Exit behind the prompt changed nothing")


BOUNDARIES = (
    pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_WORD_END,
    pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
    pyatspi.TEXT_BOUNDARY_LINE_END,
)


def check_text_queries(program, field):
    text = field.queryText()
    length = text.characterCount
    calls = 0
    for boundary in BOUNDARIES:
        for offset in range(length + 1):
            for ask in (text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset):
                ask(offset, boundary)  # a hang in the program ends in a D-Bus timeout here
                calls += 1
    check(program.alive(), "the program stopped answering after the text queries")
    line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
    check(line[0] == "100", "the line at the caret is %r" % (line[0],))
    print("atspi_check: %d text queries on the field (every boundary, every offset, the end included) returned"
          % calls)


def check_back_on_refresh(program, how):
    wait_for("the prompt to close", lambda: not program.dialogs())
    check(program.alive(), "the program ended after %s" % how)
    wait_for("the main window to be active after %s" % how, lambda: has(program.window, pyatspi.STATE_ACTIVE))
    wait_for("Refresh to have the focus after %s" % how,
             lambda: has(program.button("Refresh"), pyatspi.STATE_FOCUSED))
    for name in ("Refresh", "Exit", "Full Screen"):
        check(has(program.button(name), pyatspi.STATE_SENSITIVE), "%s is still blocked after %s" % (name, how))
    print("atspi_check: after %s the main window is active and Refresh has the focus" % how)


def cancel(dialog):
    press(find_all(dialog, named(pyatspi.ROLE_PUSH_BUTTON, "Cancel"))[0])


def set_interval_to_1ms(program):
    dialog, field = open_prompt(program)
    field.queryEditableText().setTextContents("1")
    check(field_text(field) == "1", "the field holds %r" % field_text(field))
    press(find_all(dialog, named(pyatspi.ROLE_PUSH_BUTTON, "OK"))[0])
    label = wait_for("the interval label to read 1 ms",
                     lambda: find_all(program.window, named(pyatspi.ROLE_LABEL, "Interval  =  1  ms")))
    check(label, "no label")
    second = wait_for("the second prompt", lambda: [d for d in program.dialogs() if d is not None and
                                                   "L0CM" in " ".join(n.name for n in find_all(d, lambda n: True))])
    cancel(second[0])
    check_back_on_refresh(program, "Cancel at the second prompt")


def check_quiet(program, events):
    pump(0.5)
    mark = events.mark()
    seconds = 3.0
    pump(seconds)
    quiet = events.since(mark)
    rate = len(quiet) / seconds
    kinds = sorted(set(kind for kind, _, _ in quiet))
    print("atspi_check: at 1 ms, %d events in %.0f s from the program (%.1f/s) %s" % (len(quiet), seconds, rate, kinds))
    check(rate < QUIET_EVENTS_PER_S, "%.1f events a second while nothing visible changes" % rate)


def check_full_screen(program, events):
    button = program.button("Full Screen")
    frame = find_all(program.window, named(pyatspi.ROLE_IMAGE, "The Universe"))[0]
    for caption in ("Close Full Screen", "Full Screen"):
        mark = events.mark()
        press(button)
        wait_for("the button to read %r" % caption, lambda: button.name == caption)
        pump(0.5)
        changes = events.since(mark)
        renames = [data for kind, source, data in changes
                   if kind == "object:property-change:accessible-name" and source == button]
        frame_changes = [kind for kind, source, _ in changes
                         if kind.startswith("object:property-change:accessible-") and source == frame]
        check(len(renames) == 1, "%d name changes for one press of Full Screen" % len(renames))
        check(renames[0] == caption, "the name change carries %r, not the new name" % (renames[0],))
        check(not frame_changes, "the frame announced %s" % frame_changes)
        print("atspi_check: Full Screen -> %r announced once, with its text" % caption)


def check_exit(program):
    press(program.button("Exit"))
    try:
        status = program.process.wait(timeout=WAIT_S)
    except subprocess.TimeoutExpired:
        raise Failure("Press on Exit did not end the program")
    check(status == 0, "the program ended with status %d" % status)
    print("atspi_check: Press on Exit ended the program with status 0")


def main():
    pyatspi.setTimeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    events = Events()
    program = Program(sys.argv[1])
    try:
        check_tree(program)
        dialog, field = open_prompt(program)
        check_prompt(program, dialog, field)
        check_presses_behind_prompt(program)
        check_text_queries(program, field)
        cancel(dialog)
        check_back_on_refresh(program, "Cancel")
        open_prompt(program)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        check_back_on_refresh(program, "Esc in the prompt")
        set_interval_to_1ms(program)
        check_quiet(program, events)
        check_full_screen(program, events)
        check_exit(program)
    except Failure as failure:
        print("atspi_check: FAILED: %s" % failure, file=sys.stderr)
        return 1
    finally:
        if program.process.poll() is None:
            program.process.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
