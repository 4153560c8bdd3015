#!/usr/bin/python3
"""Makes a character with the keyboard alone under Orca, in a private desktop session, and
checks from Orca's debug log what a blind user hears at each step.

Usage: orca_check.py PROGRAM. Exit status 0 when every step was spoken as expected.
"""
import re
import sys

from a11y_session import SKIPPED, Failure, Session, Skip, wait_for

TIMEOUT = float(__import__("os").environ.get("ORCA_STEP_TIMEOUT", "30"))  # seconds Orca may take to speak a step


class Speech:
    """What Orca said, read from its debug log; each expectation consumes the log up to the line
    that met it, so a later step never matches an earlier utterance."""

    def __init__(self, session):
        self.session = session
        self.read = 0

    def _lines(self):
        text = self.session.orca_text()
        return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*)'\s?\{'established", text)]

    def expect(self, pattern, what):
        regex = re.compile(pattern)

        def found():
            lines = self._lines()
            for i in range(self.read, len(lines)):
                m = regex.search(lines[i])
                if m:
                    self.read = i + 1
                    return m, lines[i]
            return None

        try:
            m, line = wait_for(found, TIMEOUT, what)
        except Failure:
            raise Failure("Orca never said %r (%s); it said since the last step:\n  %s"
                          % (pattern, what, "\n  ".join(self._lines()[self.read:])))
        print("%-36s %s" % (what + ":", line), flush=True)
        return m


def main(program):
    with Session(program, orca=True) as s:
        say = Speech(s)
        keys = lambda *k: s.xdotool("key", "--delay", "120", *k)

        say.expect(r"Tirer la caste ainsi que l'âge \? push button", "the focused draw button")
        keys("Tab")
        say.expect(r"Points de Karma 0 spin button", "karma box, name and value")
        keys("Tab", "Tab")
        say.expect(r"FORCE 0 spin button", "FORCE box, name and value")
        s.xdotool("type", "5")
        say.expect(r"Vous ne pouvez pas dépasser 0", "the guard's refusal")

        # Back to the draw button; draw until the caste is not Eta, which may be a Ninja.
        keys("shift+Tab", "shift+Tab", "shift+Tab")
        say.expect(r"Tirer la caste ainsi que l'âge \? push button", "back on the draw button")
        for _ in range(20):
            keys("space")
            m = say.expect(r"Caste de naissance : (.+), Rang : (.+), Age : (\d+)\.", "the draw")
            if not m.group(1).startswith("Eta"):
                break
        else:
            raise Failure("every draw gave the caste Eta")

        # Bushi, then Ninja, which the caste forbids: Bushi stays chosen, and the focus goes back
        # to it, so the arrows go on choosing.
        keys("Tab", "Tab")
        say.expect(r"^Shugenja\.", "into the profession group")
        keys("Down")
        say.expect(r"^Bushi\.", "on Bushi")
        keys("space")
        say.expect(r"^selected$", "Bushi chosen")
        keys("Right")  # the arrow keys choose as they move: Ninja, refused
        say.expect(r"ATTENTION, il faut être de naissance Ninja !!!", "the refused Ninja")
        keys("Up")  # from Bushi, chosen again and focused again: Shugenja above it
        say.expect(r"^Shugenja\.", "on Shugenja")
        say.expect(r"^selected radio button$", "Shugenja chosen")

        # Compute with all the points left.
        keys("Tab", *(["Tab"] * 6))
        say.expect(r"Calculer les compétences \? push button", "on the compute button")
        keys("space")
        say.expect(r"Vous n'avez pas réparti tous vos points !!!", "the computation's warning")

        # An unreadable TOTAL: the computation stops with an error box, which is read out.
        keys(*(["Tab"] * 30))
        say.expect(r"^TOTAL text", "on TOTAL")
        s.xdotool("type", "x")
        keys(*(["shift+Tab"] * 30))
        say.expect(r"Calculer les compétences \? push button", "back on the compute button")
        keys("space")
        say.expect(r"'x' n'est pas une valeur entière correcte\.", "the error box")
        keys("Return")
        # With no window manager the keyboard's focus does not come back by itself once the box
        # has gone: give it back as a window manager would.
        wait_for(lambda: not s.visible_windows("^Feuille$"), TIMEOUT, "the error box to close")
        s.xdotool("windowfocus", "--sync", s.window)

        # The finished sheet copied as text: nothing on screen changes, the copy is spoken.
        keys("ctrl+shift+c")
        say.expect(r"Feuille copiée dans le presse-papiers\.", "the sheet copied")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1]))
    except Skip as e:
        print("SKIPPED:", e, file=sys.stderr)
        sys.exit(SKIPPED)
    except Failure as e:
        print("FAIL:", e, file=sys.stderr)
        sys.exit(1)
