#!/usr/bin/python3
"""Drives the program by the keyboard alone, as a blind learner does, and
checks what Orca speaks: the newcomer's start (an example chosen without the
settings, one press of "Sortieren", heard as one step, and the keys still
answered after it), each step's explanation and then the picture's
description after each press of the step button, the way back and forth
through a run, a question, its feedback and the score, a decision answered
wrong, the end of the run, and the help that F1 opens, with the words of its
legend.

The check is strict about the program's own words and tolerant of Orca's:
each expected text must be spoken, in the order given, as part of what Orca
says after the keys; Orca's own words around them (key names, roles such as
"Druckknopf") may come between.

Usage: hear_run.py <program> <spoken log> <output folder>
"""
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TIMEOUT = 20.0
VALUES = ["7", "2", "5", "9", "1", "4"]
FIELD = "F[1] = 7, F[2] = 2, F[3] = 5, F[4] = 9, F[5] = 1, F[6] = 4."
FIRST_CALL = "Aufruf QuickSort(1,6), Ebene 1: " + FIELD
PIVOT = FIRST_CALL + " Pivotelement = 5."
POSITIONS = PIVOT + " PosL = 1, PosR = 6."
# The first five presses of the step button: the explanation, then the
# picture's description, each a sentence of its own.
FIRST_PRESSES = [
    ["Quicksort wird das erste mal aufgerufen, die Arbeit beginnt.", FIRST_CALL],
    ["Als Pivotelement wurde F[3] ausgwählt (5).", PIVOT],
    ["Linke und rechte Teilmenge beginnen mit je einem Element.", POSITIONS],
    ["Beginn der äußeren (repeat - until) Schleife.", POSITIONS],
    ["Ausdehnungsschleife für die linke Teilmenge beginnt.", POSITIONS],
]


class Failed(Exception):
    pass


class Ears:
    """What Orca has begun to say, from the synthesizer's log."""

    def __init__(self, log):
        self.log = log
        self.since = 0

    def utterances(self):
        with open(self.log, encoding="utf-8") as spoken:
            return [line.split(" START ", 1)[1].rstrip("\n")
                    for line in spoken if " START " in line]

    def mark(self):
        """From now on only what is said after this point counts."""
        self.since = len(self.utterances())

    def heard(self):
        return " ".join(" ".join(self.utterances()[self.since:]).split())

    def expect(self, *texts):
        """Waits until each of texts has been said, in this order, since the mark."""
        wanted = [" ".join(text.split()) for text in texts]
        deadline = time.monotonic() + TIMEOUT
        while True:
            heard = self.heard()
            at = 0
            for text in wanted:
                found = heard.find(text, at)
                if found < 0:
                    break
                at = found + len(text)
            else:
                self.mark()
                return heard
            if time.monotonic() > deadline:
                raise Failed("expected %r\n  heard: %r" % (wanted, heard))
            time.sleep(0.05)

    def expect_one_of(self, *texts, timeout=TIMEOUT):
        """Waits until one of texts has been said since the mark, and returns it."""
        deadline = time.monotonic() + timeout
        while True:
            heard = self.heard()
            for text in texts:
                if text in heard:
                    return text
            if time.monotonic() > deadline:
                if timeout < TIMEOUT:
                    return None
                raise Failed("expected one of %r\n  heard: %r" % (texts, heard))
            time.sleep(0.05)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "100", name], check=True)
        time.sleep(0.1)


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_process_id() == pid:
            return app
    return None


def focused_names(app):
    """The names of the program's objects that say they have the keyboard
    focus (a list's row may go on saying so after the list lost it)."""
    names = []

    def walk(obj, depth):
        try:
            states = obj.get_state_set()
            if states.contains(Atspi.StateType.FOCUSED):
                names.append(obj.get_name())
            for i in range(obj.get_child_count() if depth < 12 else 0):
                child = obj.get_child_at_index(i)
                if child:
                    walk(child, depth + 1)
        except gi.repository.GLib.Error:
            pass
    walk(app, 0)
    return names


def tab_to(app, name, back=False):
    """Tab (or Shift+Tab) until the control named name has the focus."""
    for _ in range(30):
        if name in focused_names(app):
            time.sleep(0.3)
            return
        keys("shift+Tab" if back else "Tab")
        time.sleep(0.3)
    raise Failed("the focus never came to %r" % name)


def settings(ears, app):
    """Six values typed into the settings dialog, confirmed with OK."""
    tab_to(app, "Einstellungen")
    keys("space")
    ears.expect("Sortierwerte festlegen")
    keys("Tab")
    ears.expect("Zu sortierende Werte")
    keys("Tab", "Up")
    ears.expect("6")
    keys("shift+Tab")
    ears.expect("Zu sortierende Werte")
    for column, value in enumerate(VALUES):
        if column:
            keys("Right")
        keys(value, "Return")
        time.sleep(0.3)
    time.sleep(1)
    ears.mark()
    # The focused cell is read with its column when the learner moves to it.
    keys("Left")
    ears.expect("5", "1")
    keys("Right")
    ears.expect("6", "4")
    keys("shift+Tab")
    ears.expect("OK")
    keys("space")
    ears.expect("Einstellungen")


def main():
    program, log, out = sys.argv[1:4]
    ears = Ears(log)
    # The keyboard alone: the pointer rests in the corner, below the "Überblick"
    # band, where no control shows a tooltip that would speak up between steps.
    subprocess.run(["xdotool", "mousemove", "1275", "1019"], check=True)
    # Orca greets when it is ready.
    deadline = time.monotonic() + 60
    while not ears.utterances():
        if time.monotonic() > deadline:
            raise Failed("Orca never spoke")
        time.sleep(0.1)
    time.sleep(1)
    for name, walk in (("newcomer", newcomer), ("program", steps)):
        ears.mark()
        with open("%s/%s.log" % (out, name), "w") as program_log:
            run = subprocess.Popen([program], stdout=program_log, stderr=subprocess.STDOUT)
        try:
            ears.expect("Zerlegomat")
            app = None
            while app is None:
                app = application(run.pid)
                time.sleep(0.1)
            walk(ears, app)
        finally:
            run.terminate()
            run.wait(10)


def newcomer(ears, app):
    """An example chosen without the settings and one press of "Sortieren":
    Orca speaks the first step alone, and answers the next key."""
    # A closed combo box is named by its current entry; Down chooses the
    # next one, past "Zufällige Werte".
    tab_to(app, "Eigene Werte")
    keys("Down")
    ears.expect("Zufällige Werte")
    keys("Down")
    ears.expect("Aufsteigend sortiert")
    tab_to(app, "Sortieren", back=True)
    time.sleep(1)
    ears.mark()
    keys("space")
    ears.expect("Quicksort wird das erste mal aufgerufen, die Arbeit beginnt.",
                "Aufruf QuickSort(1,5), Ebene 1: F[1] = 1, F[2] = 2, F[3] = 3, F[4] = 4, "
                "F[5] = 5.")
    # The run waits at its first step: the next key is heard as the second.
    time.sleep(3)
    keys("alt+Right")
    heard = ears.expect("Als Pivotelement wurde F[3] ausgwählt (3).")
    if "Lauf beendet." in heard or "Linke und rechte Teilmenge" in heard:
        raise Failed("the run went on by itself after the first press: %r" % heard)


def step_until(ears, text, presses=40):
    """Alt+Right until text is said."""
    ears.mark()
    for _ in range(presses):
        keys("alt+Right")
        if ears.expect_one_of(text, timeout=3):
            return
        ears.mark()
    raise Failed("never heard %r" % text)


def follow_the_recursion(ears, app):
    """At the first call's loop end (step 20) the parts, then the bounds of
    the left call, first missed, and of the right one; at the loop end of
    QuickSort(1,2) (step 46), after the one at step 33 is passed unanswered,
    the parts and who goes on."""
    tab_to(app, "Rekursion verfolgen")
    keys("space")
    step_until(ears, "Für welche Teilmengen folgt ein neuer Aufruf?")
    time.sleep(1)
    tab_to(app, "Beide")
    ears.mark()
    keys("Return")
    ears.expect("Richtig! Links folgt QuickSort(1,4), denn 1 ist kleiner als PosR = 4.",
                "Rekursion: 1 von 1 auf Anhieb richtig",
                "Mit welchen Grenzen folgt der linke Aufruf?")
    time.sleep(1)
    tab_to(app, "QuickSort(1,2)", back=True)
    ears.mark()
    keys("Return")
    ears.expect("Leider nicht. Links folgt QuickSort(1,4), denn die linke Teilmenge reicht von "
                "GrenzeL = 1 bis PosR = 4.", "Rekursion: 1 von 2 auf Anhieb richtig")
    tab_to(app, "QuickSort(1,4)")
    ears.mark()
    keys("Return")
    ears.expect("Richtig! Links folgt QuickSort(1,4)", "Rekursion: 1 von 2 auf Anhieb richtig",
                "Mit welchen Grenzen folgt der rechte Aufruf?")
    time.sleep(1)
    tab_to(app, "QuickSort(4,6)")
    ears.mark()
    keys("Return")
    ears.expect("Richtig! Rechts folgt QuickSort(4,6), denn die rechte Teilmenge reicht von "
                "PosL = 4 bis GrenzeR = 6.", "Rekursion: 2 von 3 auf Anhieb richtig")

    # Step 33 asks; going on passes it unanswered. Step 46 asks who goes on.
    step_until(ears, "Für welche Teilmengen folgt ein neuer Aufruf?")
    step_until(ears, "Für welche Teilmengen folgt ein neuer Aufruf?")
    time.sleep(1)
    tab_to(app, "Keine", back=True)
    ears.mark()
    keys("Return")
    ears.expect("Richtig! Links folgt nichts", "Rekursion: 3 von 4 auf Anhieb richtig",
                "Welcher Aufruf macht nach QuickSort(1,2) weiter?")
    time.sleep(1)
    tab_to(app, "QuickSort(1,6)")
    ears.mark()
    keys("Return")
    ears.expect("Leider nicht. QuickSort(1,4) macht weiter, denn dort folgt noch der rechte "
                "Aufruf QuickSort(2,4).", "Rekursion: 3 von 5 auf Anhieb richtig")
    tab_to(app, "QuickSort(1,4)", back=True)
    ears.mark()
    keys("Return")
    ears.expect("Richtig! QuickSort(1,4) macht weiter", "Rekursion: 3 von 5 auf Anhieb richtig")
    tab_to(app, "Rekursion verfolgen", back=True)
    keys("space")
    ears.mark()


def steps(ears, app):
    # Before any values are chosen, the disabled step button says why.
    settings(ears, app)
    tab_to(app, "Vorhersagen abfragen")
    keys("space")
    time.sleep(1)
    tab_to(app, "Sortieren", back=True)
    ears.mark()

    first = len(ears.utterances())
    for press, spoken in enumerate(FIRST_PRESSES, 1):
        keys("space")
        try:
            ears.expect(*spoken)
        except Failed as failure:
            raise Failed("press %d: %s" % (press, failure))
    # No listing line or tree row spoke up: the learner stayed on the button.
    stepped = " ".join(ears.utterances()[first:])
    for line in ["Pivot := F[", "PosL := GrenzeL", "REPEAT", "WHILE F[PosL]", "läuft"]:
        if line in stepped:
            raise Failed("a step read %r, where the learner did not move to" % line)
    # The fifth pause asks where the left scan stops; the digit key answers.
    ears.expect("Bei welchem Element bleibt PosL stehen?")
    keys("1")
    ears.expect("Richtig! PosL bleibt bei F[1] = 7 stehen, denn 7 ist nicht kleiner als das "
                "Pivotelement 5.", "Vorhersagen: 1 von 1 richtig")
    keys("space")
    ears.expect("Element gehört in die andere Teilmenge.", POSITIONS)
    keys("space")
    ears.expect("Ausdehnungsschleife für die rechte Teilmenge beginnt.", POSITIONS,
                "Bei welchem Element bleibt PosR stehen?")
    keys("2")
    ears.expect("Leider nicht. PosR bleibt bei F[6] = 4 stehen, denn 4 ist nicht größer als das "
                "Pivotelement 5.", "Vorhersagen: 1 von 2 richtig")
    # Return on the step button goes on; the question is gone.
    keys("Return")
    ears.expect(POSITIONS)
    # Moving into the listing reads the line of the step; nothing read it before.
    tab_to(app, "Quelltext", back=True)
    ears.expect("WHILE F[PosR] > Pivot DO dec(PosR);")
    tab_to(app, "Nächster Schritt")

    # Back and forth: Alt+Left and Alt+Right speak the entry they show.
    keys("alt+Left")
    ears.expect("Ausdehnungsschleife für die rechte Teilmenge beginnt.", POSITIONS)
    keys("alt+Right")
    ears.expect(POSITIONS)

    # The learner decides: the first decision's first answer takes the focus.
    tab_to(app, "Selbst zerlegen")
    keys("space")
    ears.mark()
    for _ in range(12):
        keys("alt+Right")
        if ears.expect_one_of("Was macht", "Werden jetzt", "Wie geht es weiter", "Für welche",
                              timeout=3):
            break
        ears.mark()
    time.sleep(1)
    ears.mark()
    keys("Return")
    feedback = ears.expect_one_of("Richtig! ", "Leider nicht. ")
    ears.expect(feedback, "Selbst zerlegt: ")
    tab_to(app, "Selbst zerlegen", back=True)
    keys("space")
    ears.mark()

    follow_the_recursion(ears, app)

    # On to the end of the run.
    for _ in range(120):
        before = len(ears.utterances())
        keys("alt+Right")
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline and not any(
                "." in said for said in ears.utterances()[before:]):
            time.sleep(0.05)
        if "Lauf beendet." in ears.heard():
            break
    ears.expect("Array wurde komplett sortier !!!!", "Lauf beendet.")

    # F1: the help's window and its text, then with Tab the legend in words.
    ears.mark()
    keys("F1")
    ears.expect("Zerlegomat – Hilfe", "Erste Schritte")
    keys("Tab")
    ears.expect("Legende", "Oben die Titelleiste QuickSort(1,6) des ersten Aufrufs",
                "in Blau „[“, x und „L ]“: die linke Teilmenge bis PosL")
    keys("Escape")
    ears.expect("Zerlegomat")


if __name__ == "__main__":
    try:
        main()
    except Failed as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
    print("what Orca said is in the output folder's spoken.txt")
