#!/usr/bin/python3
"""The first minute of a newcomer, read over AT-SPI: without ever opening the
settings, "Beispielwerte" is set to "Aufsteigend sortiert" with a click and the keys
and "Sortieren" is pressed once. The run then stands at its first step,
"Schritt 1 von n", and stays there while nobody presses anything, instead of
going by to its end at once. Ends the program with "Programm Beenden".

Usage: newcomer_start.py <pid>
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
from read_descriptions import application, enabled, fail, find, press, serve_until

# Long enough for a run that paced itself at full speed to have gone far past
# its first step.
STILL_FOR = 3.0


def counter(window):
    """The step counter of the "Lernhilfen" column: the label that reads "Schritt …"."""
    def walk(obj):
        if obj.get_role_name() == "label" and (obj.get_name() or "").startswith("Schritt "):
            return obj
        for i in range(obj.get_child_count()):
            child = obj.get_child_at_index(i)
            found = child and walk(child)
            if found:
                return found
        return None
    return walk(window)


def main():
    pid = int(sys.argv[1])
    app = serve_until(lambda: application(pid), "the program on the accessibility bus")
    window = find(app, "filler", "Zerlegomat")
    # A closed combo box is named by its current entry.
    examples = find(window, "combo box", "Eigene Werte")
    step = find(window, "push button", "Sortieren")
    if enabled(step):
        fail("\"Sortieren\" is usable before any values are chosen")
    # Opened with a click, from "Eigene Werte" past "Zufällige Werte" to
    # "Aufsteigend sortiert", taken with Enter.
    box = examples.get_extents(Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "--delay", "200", "Down", "Down", "Return"], check=True)
    serve_until(lambda: examples.get_name() == "Aufsteigend sortiert" and enabled(step),
                "\"Sortieren\" to be usable after the example was chosen")

    press(step)
    shown = serve_until(lambda: counter(window), "the step counter of the first step")
    first = shown.get_name()
    if not first.startswith("Schritt 1 von "):
        fail("after the first press the counter reads %r" % first)
    deadline = time.monotonic() + STILL_FOR
    while time.monotonic() < deadline:
        now = counter(window)
        if now is None or now.get_name() != first:
            fail("the run went on by itself: %r, then %r"
                 % (first, now.get_name() if now else "no step counter"))
        time.sleep(0.1)
    print("after the first press: %s, and so still after %.0f s" % (first, STILL_FOR))
    press(find(window, "push button", "Programm Beenden"))


if __name__ == "__main__":
    main()
