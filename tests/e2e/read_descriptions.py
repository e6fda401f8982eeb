#!/usr/bin/python3
"""Reads the running program as a screen reader does, over AT-SPI.

Confirms the given values in the settings dialog, starts a run, steps it,
and at each of the first pauses reads the accessible descriptions of the
drawing and of the step button, as the program announced them with its
description-change events. Prints them, and fails when they differ from the
expected texts (one line per pause on stdin: the drawing's description).

Usage: read_descriptions.py <pid> <value>... < expected
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 10.0
DESCRIPTION_CHANGED = "object:property-change:accessible-description"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def serve_until(condition, what):
    """Lets AT-SPI deliver its events until condition() holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + TIMEOUT
    while True:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.02)


def find(root, role, name):
    """The first object below root with the given role and name."""
    if root.get_role_name() == role and root.get_name() == name:
        return root
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        found = child and find(child, role, name)
        if found:
            return found
    return None


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_process_id() == pid and app.get_child_count() > 0:
            return app
    return None


def press(button):
    if not button.do_action(0):
        fail("could not press " + button.get_name())


def showing(obj):
    return obj.get_state_set().contains(Atspi.StateType.SHOWING)


def enabled(obj):
    return obj.get_state_set().contains(Atspi.StateType.ENABLED)


def type_into_cell(cell, text):
    """Clicks the cell and types its new value, closed with Enter."""
    box = cell.get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)


def confirm_values(app, values):
    """Sets count and values in the settings dialog and leaves it with OK."""
    window = find(app, "filler", "Zerlegomat")
    press(find(window, "push button", "Einstellungen"))

    def shown_dialog():
        dialog = find(app, "dialog", "Sortierwerte festlegen")
        return dialog if dialog and showing(dialog) else None

    dialog = serve_until(shown_dialog, "the settings dialog")

    count = find(dialog, "spin button", "Anzahl Werte einstellen")
    count.set_current_value(float(len(values)))
    grid = find(dialog, "table", "Zu sortierende Werte")
    serve_until(lambda: grid.get_n_columns() == len(values) + 1, "the grid's columns")
    for column, value in enumerate(values, start=1):
        cell = grid.get_accessible_at(1, column)
        type_into_cell(cell, value)
        serve_until(lambda: grid.get_accessible_at(1, column).get_name() == value,
                    "value %s in column %d" % (value, column))

    press(find(dialog, "push button", "OK"))
    serve_until(lambda: not showing(dialog), "the settings dialog to close")
    return window


def main():
    pid = int(sys.argv[1])
    values = sys.argv[2:]
    expected = [line.rstrip("\n") for line in sys.stdin if line.strip()]

    app = serve_until(lambda: application(pid), "the program on the accessibility bus")
    main_window = confirm_values(app, values)
    drawing = find(main_window, "filler", "Darstellung der Aufrufe")
    explanation = find(main_window, "text", "Erklärung")
    step = find(main_window, "push button", "Sortieren")
    serve_until(lambda: enabled(step), "the step button to be enabled")
    if drawing.get_description() != "":
        fail("the drawing has a description before the first run: %r"
             % drawing.get_description())

    # What a screen reader hears: every description-change event, in order,
    # with the description it reads on hearing it (the event names only the
    # object).
    events = []

    def on_description(event):
        for name, obj in (("drawing", drawing), ("step", step)):
            if event.source == obj:
                events.append((name, obj.get_description()))

    listener = Atspi.EventListener.new(on_description)
    listener.register(DESCRIPTION_CHANGED)

    errors = []
    read = []
    button_read = step.get_description()
    for number, drawing_expected in enumerate(expected, start=1):
        press(step)
        # The step button's description changes at every pause, after the
        # drawing's; the pause is on view once its event has come too.
        before = button_read
        serve_until(lambda: step.get_description() != before
                    and [name for name, _ in events].count("step") >= number,
                    "pause %d's description and its event" % number)
        drawing_read = drawing.get_description()
        button_read = step.get_description()
        explanation_read = explanation.get_text(0, -1)
        read.append(button_read)
        print("Pause %d" % number)
        print("  Darstellung der Aufrufe: %s" % drawing_read)
        print("  Nächster Schritt:        %s" % button_read)
        if drawing_read != drawing_expected:
            errors.append("pause %d: drawing %r, expected %r"
                          % (number, drawing_read, drawing_expected))
        if button_read != explanation_read + " " + drawing_expected:
            errors.append("pause %d: step button %r, expected %r"
                          % (number, button_read, explanation_read + " " + drawing_expected))
    listener.deregister(DESCRIPTION_CHANGED)

    # One event for each description that changed, none for one that stayed.
    changes = [d for i, d in enumerate(expected) if i == 0 or expected[i - 1] != d]
    drawing_events = [text for name, text in events if name == "drawing"]
    step_events = [text for name, text in events if name == "step"]
    print("Events: %d for the drawing, %d for the step button"
          % (len(drawing_events), len(step_events)))
    if drawing_events != changes:
        errors.append("the drawing's events %r, expected %r" % (drawing_events, changes))
    if step_events != read:
        errors.append("the step button's events %r, expected %r" % (step_events, read))

    press(find(main_window, "push button", "Programm Beenden"))
    for error in errors:
        print("FAIL: " + error, file=sys.stderr)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
