#!/usr/bin/python3
"""Walks the running program's windows by Tab, as a keyboard user does, over AT-SPI.

In the main window, then in the settings dialog and in the info box: presses
Tab until the focus comes back to where it began, and checks that each
control the focus lands on lies wholly inside the screen, and that every
control that can take the focus was reached. In the main window, then gives
each control the focus as an assistive technology does, and checks it again. Prints each control reached
with its extents; fails on the first that is not on the screen.

Usage: reach_every_control.py <pid> <screen width> <screen height>
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from read_descriptions import application, find  # noqa: E402

TIMEOUT = 10.0
# More Tab presses than any window has controls.
MAX_PRESSES = 80
# The kinds of control a keyboard user works, as AT-SPI names them.
CONTROL_ROLES = {
    "push button", "check box", "radio button", "slider", "combo box", "list",
    "tree", "tree table", "table", "spin button", "text",
}
# Seconds after a Tab with the focus where it was, which then has no other tab stop.
ALONE_AFTER = 2.0
# Controls that Tab passes over by design: the count's edit, whose up-down
# beside it is the tab stop, and the info box's address, which is only read
# and copied.
NOT_TAB_STOPS = {("text", "Anzahl Werte"), ("text", "E-Mail-Adresse für Fragen")}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def serve_until(condition, what, timeout=TIMEOUT):
    """Lets AT-SPI deliver its events until condition() holds; fails after
    `timeout` seconds, or, without `what`, gives None."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + timeout
    while True:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            if what is None:
                return None
            fail("timed out waiting for " + what)
        time.sleep(0.02)


def descendants(root):
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child:
            yield child
            yield from descendants(child)


def has(obj, state):
    return obj.get_state_set().contains(state)


def label(obj):
    return "%s %r" % (obj.get_role_name(), obj.get_name())


# The rows and cells of a view: the focus in them is the view's.
ITEM_ROLES = {"list item", "table cell", "tree item"}


def control_of(obj):
    while obj and obj.get_role_name() in ITEM_ROLES:
        obj = obj.get_parent()
    return obj


def focused(root):
    """The control that has the focus; for a view, the view, not its current
    row (a row may keep its focused state after its view lost the focus)."""
    found = [obj for obj in descendants(root) if has(obj, Atspi.StateType.FOCUSED)]
    controls_found = [obj for obj in found if obj.get_role_name() not in ITEM_ROLES]
    if controls_found:
        return controls_found[-1]
    return control_of(found[0]) if found else None


def is_in(obj, root):
    while obj:
        if obj == root:
            return True
        obj = obj.get_parent()
    return False


def controls(root):
    """Every control of the window that is shown, enabled and can take the focus."""
    return [obj for obj in descendants(root)
            if obj.get_role_name() in CONTROL_ROLES
            and has(obj, Atspi.StateType.VISIBLE)
            and has(obj, Atspi.StateType.ENABLED)
            and has(obj, Atspi.StateType.FOCUSABLE)
            and obj.get_parent().get_role_name() not in CONTROL_ROLES
            and (obj.get_role_name(), obj.get_name()) not in NOT_TAB_STOPS]


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def check_inside(obj, width, height):
    box = obj.get_extents(Atspi.CoordType.SCREEN)
    print("  %s at %d,%d %dx%d" % (label(obj), box.x, box.y, box.width, box.height))
    if box.x < 0 or box.y < 0 or box.x + box.width > width or box.y + box.height > height:
        fail("%s is not wholly on the %dx%d screen: %d,%d %dx%d"
             % (label(obj), width, height, box.x, box.y, box.width, box.height))


def walk(window, width, height):
    """Tab from the focused control round to it again."""
    first = serve_until(lambda: focused(window), "a focused control in " + label(window))
    reached = [first]
    check_inside(first, width, height)
    for _ in range(MAX_PRESSES):
        before = reached[-1]
        key("Tab")
        now = serve_until(lambda: (lambda f: f if f and f != before else None)(focused(window)),
                          None, ALONE_AFTER)
        # A window with one tab stop keeps the focus where it is.
        if now is None and len(reached) == 1:
            break
        if now is None:
            fail("the focus did not move on from " + label(before))
        if now == first:
            break
        check_inside(now, width, height)
        reached.append(now)
    else:
        fail("Tab never came back to " + label(first))
    missed = [obj for obj in controls(window) if obj not in reached]
    if missed:
        fail("never reached by Tab: " + ", ".join(label(obj) for obj in missed))


def grab_each(window, width, height):
    """The focus given to each control as an assistive technology gives it,
    last first, so that each lies elsewhere than the one before."""
    for obj in reversed(controls(window)):
        # Qt gives the focus over AT-SPI to controls with a focus action only
        # (not to its views).
        if not obj.grab_focus():
            print("  %s takes no focus over AT-SPI" % label(obj))
            continue
        serve_until(lambda: focused(window) == obj, "the focus on " + label(obj))
        check_inside(obj, width, height)


def open_dialog(app, window, button, role, title):
    find(window, "push button", button).do_action(0)

    def shown():
        dialog = find(app, role, title)
        return dialog if dialog and has(dialog, Atspi.StateType.SHOWING) else None

    dialog = serve_until(shown, title)
    box = dialog.get_extents(Atspi.CoordType.SCREEN)
    print("%s at %d,%d %dx%d" % (label(dialog), box.x, box.y, box.width, box.height))
    return dialog


def main():
    pid, width, height = (int(arg) for arg in sys.argv[1:4])
    app = serve_until(lambda: application(pid), "the program on the accessibility bus")
    window = serve_until(lambda: find(app, "filler", "Zerlegomat"), "the main window")
    # Without a window manager the window is given the keyboard by hand.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zerlegomat$",
                    "windowfocus"], check=True, timeout=TIMEOUT)

    print("main window, by Tab:")
    walk(window, width, height)
    print("main window, focus given:")
    grab_each(window, width, height)

    settings = open_dialog(app, window, "Einstellungen", "dialog", "Sortierwerte festlegen")
    walk(settings, width, height)
    find(settings, "push button", "OK").do_action(0)
    serve_until(lambda: not has(settings, Atspi.StateType.SHOWING), "the settings to close")

    about = open_dialog(app, window, "Information", "dialog", "Info")
    walk(about, width, height)
    key("Return")
    serve_until(lambda: not has(about, Atspi.StateType.SHOWING), "the info box to close")

    find(window, "push button", "Programm Beenden").do_action(0)


if __name__ == "__main__":
    main()
