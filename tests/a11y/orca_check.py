#!/usr/bin/python3
"""Makes a character with the keyboard alone under Orca, in a private desktop session, and
checks from Orca's debug log what a blind user hears at each step. It runs beside another Orca
of the same user, as a blind contributor's own screen reader, and checks that it is left alone.

Usage: orca_check.py PROGRAM. Exit status 0 when every step was spoken as expected.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from a11y_session import SKIPPED, Failure, Session, Skip, running_orcas, wait_for

TIMEOUT = float(os.environ.get("ORCA_STEP_TIMEOUT", "30"))  # seconds Orca may take to speak a step


class Speech:
    """What Orca said, read from its debug log; each expectation consumes the log up to the line
    that met it, so a later step never matches an earlier utterance."""

    def __init__(self, session):
        self.session = session
        self.read = 0

    def _lines(self):
        text = self.session.orca_text()
        # A line Orca speaks as several parts (flat review's) is logged with its list of voices.
        return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*)'\s?\[?\{'established", text)]

    def expect(self, pattern, what, after=None):
        regex = re.compile(pattern)
        before = re.compile(after) if after else None

        def found():
            lines = self._lines()
            for i in range(self.read, len(lines)):
                m = regex.search(lines[i])
                if m and (not before or (i > self.read and before.search(lines[i - 1]))):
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

    def announced(self, pattern, what):
        """A notification: Orca says its role, then the text it holds."""
        return self.expect(pattern, what, after=r"^notification\.?$")


class AnotherOrca:
    """A process of this user named orca, standing for the user's own screen reader, running all
    through the check: the check's Orca must start beside it and leave it alone."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="feuille-other-orca-")
        program = os.path.join(self.folder, "orca")
        shutil.copy("/bin/sleep", program)
        self.process = subprocess.Popen([program, "600"], start_new_session=True)
        wait_for(lambda: self.process.pid in running_orcas(), TIMEOUT, "the other Orca to run")
        return self

    def check_left_alone(self):
        if self.process.poll() is not None:
            raise Failure("the other Orca of this user was ended (status %d)" % self.process.returncode)
        if self.process.pid not in running_orcas():
            raise Failure("the other Orca of this user is no longer found as an Orca")
        print("%-36s %s" % ("the other Orca:", "still running, pid %d" % self.process.pid))

    def __exit__(self, *exc):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class Braille(Speech):
    """What Orca showed on the braille line, read from its debug log as the speech is."""

    def _lines(self):
        text = self.session.orca_text()
        return [m.group(1) for m in re.finditer(r"BRAILLE LINE:\s+'(.*)'", text)]


def main(program):
    with AnotherOrca() as other:
        check(program)
        other.check_left_alone()
    return 0


def check(program):
    with Session(program, orca=True) as s:
        say = Speech(s)
        braille = Braille(s)
        keys = lambda *k: s.xdotool("key", "--delay", "120", *k)

        say.expect(r"Tirer la caste ainsi que l'âge \? push button", "the focused draw button")
        keys("Tab")
        say.expect(r"Points de Karma 0 spin button", "karma box, name and value")
        keys("Tab", "Tab")
        say.expect(r"FORCE, Points restants : 0 0 spin button", "FORCE box, name and value")
        # One object with its name and the points left, on the braille line as in speech.
        braille.expect(r"Attributs panel FORCE, Points restants : 0 0 ", "FORCE on the braille line")
        s.xdotool("type", "5")
        say.announced(r"^Vous ne pouvez pas dépasser 0\.?$", "the guard's refusal")
        # Each announcement on the braille line as it is spoken, then the focused control again.
        braille.expect(r"^Vous ne pouvez pas dépasser 0$", "the refusal, in braille")
        braille.expect(r"Attributs panel FORCE, Points restants : 0 0 ", "back to FORCE, in braille")
        # Keys that come fast: each refusal said, and its sentence never doubled.
        s.xdotool("type", "--delay", "120", "11")
        say.announced(r"^Vous ne pouvez pas dépasser 0\.?$", "a fast key's refusal, once")
        doubled = [line for line in say._lines() if line.count("Vous ne pouvez pas dépasser") > 1]
        if doubled:
            raise Failure("a refusal said doubled: %r" % doubled[0])

        # Back to the draw button; draw until the caste is not Eta, which may be a Ninja.
        keys("shift+Tab", "shift+Tab", "shift+Tab")
        say.expect(r"Tirer la caste ainsi que l'âge \? push button", "back on the draw button")
        for _ in range(20):
            keys("space")
            m = say.announced(r"^(.+), (Haut|Moyen|Inférieur), (\d+) ans\.", "the draw")
            braille.expect(r"^.+, (Haut|Moyen|Inférieur), \d+ ans\.$", "the draw, in braille")
            if not m.group(1).startswith("Eta"):
                break
        else:
            raise Failure("every draw gave the caste Eta")

        # The arrows move and choose from the first press, in the order the sheet shows the
        # buttons and round again: Left from Shugenja to Gakusho; then Ninja, which the caste
        # refuses: the earlier choice stays, the focus stays on Ninja and is said, and the next
        # Left goes on past it, to Bushi.
        keys("Tab", "Tab")
        say.expect(r"^Profession panel\.", "into the profession group")
        say.expect(r"^Shugenja\.", "on Shugenja")
        keys("Left")
        say.announced(r"^Nombre de points à répartir : 80\.", "Gakusho chosen by the arrow")
        keys("Left")
        say.announced(r"^ATTENTION, il faut être de naissance Ninja !!! Ninja, non choisi ; la "
                      r"profession reste Gakusho\.", "the refused Ninja, and where the focus is")
        keys("Left")
        say.announced(r"^Nombre de points à répartir : 95\.", "Bushi, past the refused Ninja")

        # The attributes: the group's name on entering it, the points left on each box.
        keys("Tab")
        say.expect(r"^Attributs panel\.", "into the attributes' group")
        # The points left with the box's caption: said once, and on the braille line with the
        # box, the new count as soon as it changes.
        say.expect(r"^FORCE, Points restants : 95 0 spin button\.", "FORCE, with the points left")
        on_force = say.read - 1
        s.xdotool("type", "--delay", "120", "20")
        say.announced(r"^Points restants : 75\.", "the points left, as FORCE changes")
        said_95 = [line for line in say._lines()[on_force:say.read] if "restants : 95" in line]
        if len(said_95) != 1:
            raise Failure("the points left on FORCE said %d times: %r" % (len(said_95), said_95))
        braille.expect(r"Attributs panel FORCE, Points restants : 75 20 ",
                       "the new count on the braille line, with FORCE")
        # Flat review reads FORCE's line as it stands, its value once: caption, value, Jdp.
        keys("KP_Up")
        say.expect(r"^FORCE 20 0 ", "FORCE's line in flat review")
        keys("KP_Subtract")  # leaves flat review
        for box, value in (("AGILITE", "20"), ("VITESSE", None), ("SANTE", None),
                           ("INTELLIGENCE", "10"), ("VOLONTE", "22")):
            keys("Tab")
            say.expect(r"^%s, Points restants : \d+ \d+ spin button\." % box, box)
            if value:
                s.xdotool("type", "--delay", "120", value)
        say.announced(r"^Points restants : 23\.", "the points left, as VOLONTE changes")

        # Some 240 texts change at once; the announcement comes once they have gone by.
        keys("Tab")
        say.expect(r"Calculer les compétences \? push button", "on the compute button")
        keys("space")
        braille.expect(r"^Vous n'avez pas réparti tous vos points !!! Compétences calculées\.$",
                       "the computation, in braille")
        say.announced(r"^Vous n'avez pas réparti tous vos points !!! Compétences calculées\.",
                   "the computation, after its changes")
        # The same pressed through the accessibility bus, as a voice control tool does: on the
        # braille line all the same.
        s.press("Calculer les compétences ?")
        braille.expect(r"^Vous n'avez pas réparti tous vos points !!! Compétences calculées\.$",
                       "the computation pressed on the bus, in braille")

        # A value heard whole; then an unreadable TOTAL stops the computation with an error box.
        keys(*(["Tab"] * 30))
        say.expect(r"^TOTAL text", "on TOTAL")
        say.expect(r"^72( selected)?\.$", "TOTAL's value, whole")
        s.xdotool("type", "x")
        keys(*(["shift+Tab"] * 30))
        say.expect(r"Calculer les compétences \? push button", "back on the compute button")
        keys("space")
        say.expect(r"'\u2068?x\u2069?' n'est pas une valeur entière correcte\.", "the error box")
        braille.expect(r"'\u2068?x\u2069?' n'est pas une valeur entière correcte\. alert OK push "
                       r"button", "the sentence on the braille line, with the button")
        keys("Return")
        # With no window manager the keyboard's focus does not come back by itself once the box
        # has gone: give it back as a window manager would.
        wait_for(lambda: not s.visible_windows("^Feuille$"), TIMEOUT, "the error box to close")
        s.xdotool("windowfocus", "--sync", s.window)
        say.expect(r"^TOTAL text", "back on TOTAL, to mend it")
        say.expect(r"^x selected\.?$", "TOTAL's text, selected")

        # The zoom says where it stands.
        keys("ctrl+plus")
        say.announced(r"^Zoom 125 %", "a zoom step")
        keys("ctrl+0")
        say.announced(r"^Zoom 100 %", "the zoom back to 100")

        # F6 goes from group to group: seven from TOTAL to the Bugeï.
        keys(*(["F6"] * 7))
        say.expect(r"^Bugeï panel\.", "F6 into the Bugeï")
        say.expect(r"^Atemi Waza Score text\.", "on its first Score")
        keys(*(["Tab"] * 24))
        # What its marker means, in its name: said once, and on the braille line with the box.
        say.expect(r"^KenJutsu Score, compétence à bonus text\.", "on KenJutsu's Score")
        say.expect(r"^62( selected)?\.$", "its value, whole")
        braille.expect(r"KenJutsu Score, compétence à bonus 62 \$l", "its marker, in braille")
        # Flat review reads the line as it stands on the sheet: caption, Score, CSB, marker.
        keys("KP_Up")
        say.expect(r"KenJutsu 62 1[34] \+", "the line in flat review")
        keys("KP_Subtract")  # leaves flat review
        keys("Insert+KP_Enter")
        say.expect(r"^Feuille de création rapide de personnages pour KORENDAI - Version 1\.0\. "
                   r"Février 1997", "the window's title")

        # How the value was reached, on Shift+F1: the rule's own arithmetic, spoken and shown on
        # the braille line. The pointer rests where a tip under the box would open, then moves:
        # the tip opens elsewhere and stays, and it is no tool tip, whose going after F1 has Orca
        # show the focus again. So the braille line keeps the working until the next key.
        x, y, width, height = s.extents("KenJutsu Score, compétence à bonus")
        s.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height + 4))
        keys("shift+F1")
        working = r"KenJutsu 62 : FORCE 20 plus AGILITE 20 plus VOLONTE 22\."
        say.announced("^" + working, "KenJutsu's working, on Shift+F1")
        braille.expect("^" + working, "the working, in braille")
        flashed = s.orca_text().rfind("BRAILLE LINE:  '" + working.replace("\\", ""))
        s.xdotool("mousemove", "--sync", str(x + width // 2 + 3), str(y + height + 6))

        # The finished sheet copied as text: nothing on screen changes, the copy is spoken.
        keys("ctrl+shift+c")
        say.expect(r"Feuille copiée dans le presse-papiers\.", "the sheet copied")
        after = s.orca_text()[flashed:]
        if "[tool tip" in s.orca_text():
            raise Failure("Orca met a tool tip of the program's")
        key, line = after.find("ATSPI_KEY_PRESSED_EVENT"), after.find("BRAILLE LINE", 1)
        if 0 <= line < key:
            raise Failure("the braille line left the working before the next key:\n"
                          + after[line:line + 300])
        print("%-36s %s" % ("the working kept in braille:", "until the next key"))

        # The last step undone, and said as the other announcements: the TOTAL typed over.
        keys("ctrl+z")
        say.announced(r"^Annulé : TOTAL x → 72", "an undo")
        braille.expect(r"^Annulé : TOTAL x → 72$", "the undo, in braille")

        # Orca's Find, at its first use: a skill found by its caption on the sheet.
        keys("KP_Delete")
        find = "^(Find|Rechercher|Recherche)$"
        dialog = wait_for(lambda: s.visible_windows(find), TIMEOUT, "Orca's Find dialog")[0]
        s.xdotool("windowfocus", "--sync", dialog)  # no window manager gives it the focus
        s.xdotool("type", "--delay", "120", "Kanji")
        keys("Return")
        wait_for(lambda: not s.visible_windows(find), TIMEOUT, "the Find dialog to close")
        s.xdotool("windowfocus", "--sync", s.window)
        say.expect(r"^Kanji\b", "Kanji, found by Orca's Find")
        # The window's key hint, said as the window first became active, not each time it came
        # back (after the error box, after the Find dialog).
        hints = [line for line in say._lines() if "Ctrl+Maj+C copie toute la feuille" in line]
        if len(hints) != 1:
            raise Failure("the key hint was said %d times:\n  %s" % (len(hints), "\n  ".join(hints)))
        print("%-36s %s" % ("the key hint:", "said once"))
        if "TypeError" in s.orca_text():
            raise Failure("Orca's Find stopped with an error:\n"
                          + s.orca_text().split("TypeError", 1)[0][-2000:])


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1]))
    except Skip as e:
        print("SKIPPED:", e, file=sys.stderr)
        sys.exit(SKIPPED)
    except Failure as e:
        print("FAIL:", e, file=sys.stderr)
        sys.exit(1)
