#!/usr/bin/env python3
"""Peerwise read by a real screen reader: Orca, as Debian ships it.

The program runs in the harness's private X server with its own session and accessibility
buses; Orca runs beside it on the same buses, with settings of its own (no speech server: what
it would say goes to its debug log as "SPEECH OUTPUT" lines, and no sound is made). The test
presses real keys, as a blind user would, and listens to what Orca says after each:

- the score in the box is read whole when the focus comes back to it (for 5, 2500 and 100);
- the main window's focus moves (Tab) are read;
- a check (Alt+C) is answered with the new status line, "Status: Knight 1" for 100;
- tabbing into the list reads its current row, the first, and Down then reads the second;
- Reset (Alt+R) from the list announces the score box it puts the focus in;
- a refused score's message box is read with both its lines;
- and the program still ends with status 0;
- then, started again in French as a French desktop starts it, a check is answered with the
  French status line (with Orca before 48; see run()).

Orca's debug log goes to a pseudo-terminal the test reads, so that each line arrives as Orca
writes it (to a file, Python would hold it back in a buffer). Exits with 77 (skipped) where
Orca is not installed; everything else that goes wrong fails.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import threading
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import peerwise_session as harness  # noqa: E402
from peerwise_session import Failure, SetupError, check  # noqa: E402
from peerwise_translations import Translations  # noqa: E402

PROGRAM_NAME = "Peerwise v2.1"
ABOUT_NAME = "About Peerwise v2.1"
MAIN_SIZE = (281, 293)
# Orca is slow to start and slower under the sanitizers; each wait ends as soon as it is met.
HEARING_TIMEOUT = 90

# SPEECH OUTPUT: 'what is said' and the voice it is said in: {'established': False}. What is
# said may run over several lines.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{[^{}\n]*\}$", re.S | re.M)
# The line Orca writes once it listens, right before its event loop: Orca 43 and Orca 48.
READY = re.compile(r"ORCA: (Startup complete notification made|Starting Atspi main event loop)")


class Orca:
    """A running Orca and everything it has said so far."""

    def __init__(self, session):
        self.session = session
        self.lines = []
        self.lock = threading.Lock()
        self.heard_from = 0  # what() and hear() look at what was said from here on
        folder = os.path.join(session.folder, "orca")
        os.makedirs(folder, exist_ok=True)
        # Orca's own settings file: speech on, but no speech server, so nothing is sounded and
        # every utterance is still logged; no braille, no sounds.
        settings = {
            "general": {"enableSpeech": True, "speechServerFactory": "", "enableBraille": False,
                        "enableSound": False, "startingProfile": ["Default", "default"]},
            "profiles": {"default": {"profile": ["Default", "default"]}},
            "pronunciations": {},
            "keybindings": {},
        }
        with open(os.path.join(folder, "user-settings.conf"), "w") as out:
            json.dump(settings, out)
        self.log_path = os.path.join(folder, "debug.log")
        self.master, slave = os.openpty()
        tty.setraw(slave)
        self.slave = slave
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        # Orca refuses to start while any other Orca of the same user runs anywhere on the
        # machine (the user's own, or another test's): it asks pgrep for every process of that
        # name. This one belongs to the test's private session, so it looks only there (the
        # harness starts it as a session of processes of its own).
        tools = os.path.join(folder, "bin")
        os.makedirs(tools, exist_ok=True)
        pgrep = os.path.join(tools, "pgrep")
        with open(pgrep, "w") as out:
            out.write("#!/bin/sh\nexec %s --session 0 \"$@\"\n" % shutil.which("pgrep"))
        os.chmod(pgrep, 0o755)
        env = dict(session.env, PATH=tools + os.pathsep + session.env.get("PATH", os.defpath))
        self.process = session.start_helper(
            "orca", ["orca", "--user-prefs", folder, "--debug-file", os.ttyname(slave)],
            env=env)

    def _read(self):
        pending = b""
        with open(self.log_path, "wb") as log:
            while True:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                log.write(chunk)
                log.flush()
                pending += chunk
                *complete, pending = pending.split(b"\n")
                with self.lock:
                    self.lines.extend(line.decode(errors="replace") for line in complete)

    def close(self):
        for fd in (self.slave, self.master):
            try:
                os.close(fd)
            except OSError:
                pass

    def said(self):
        """Everything Orca has spoken since the last mark()."""
        with self.lock:
            text = "\n".join(self.lines[self.heard_from:])
        return [m.group(1) for m in SPEECH.finditer(text)]

    def mark(self):
        with self.lock:
            self.heard_from = len(self.lines)

    def wait_ready(self):
        def ready():
            if self.process.poll() is not None:
                raise SetupError("Orca ended at its start (status %s): %s"
                                 % (self.process.returncode, self.tail()))
            with self.lock:
                return any(READY.search(line) for line in self.lines)
        self.session.wait_until(ready, "Orca starting", timeout=HEARING_TIMEOUT,
                                watch_program=False)

    def hear(self, what, pattern, together=False):
        """Waits until Orca has said something matching pattern (a regular expression) since
        the last mark(); returns that utterance. Together: what it has said since, run into
        one line, is to match; returns the match."""
        wanted = re.compile(pattern)

        def heard():
            if self.process.poll() is not None:
                raise Failure("Orca ended (status %s)" % self.process.returncode)
            if together:
                return wanted.search(" ".join(" ".join(self.said()).split()))
            return next((s for s in self.said() if wanted.search(s)), None)
        try:
            return self.session.wait_until(heard, "Orca saying " + what,
                                           timeout=HEARING_TIMEOUT)
        except Failure as failure:
            raise Failure("%s; it said: %r" % (failure, self.said())) from None

    def tail(self):
        with self.lock:
            return "\n".join(self.lines[-40:])


class Listener:
    def __init__(self, session, binary):
        self.session = session
        self.binary = binary
        self.orca = None
        self.main = None
        self.heard = []  # (after what, what Orca said), for the report

    def press(self, what, *keys):
        """Presses keys on the main window after marking where Orca's speech starts."""
        self.orca.mark()
        self.session.key(self.main, *keys)

    def expect(self, after, what, pattern):
        utterance = " ".join(self.orca.hear(what, pattern).split())
        self.heard.append((after, utterance))
        print("ok: after %s Orca says %r" % (after, utterance), flush=True)
        return utterance

    def run(self):
        self.orca = Orca(self.session)
        self.orca.wait_ready()
        self.orca.mark()
        self.session.start_program([self.binary])
        self.main = self.session.wait_for(
            lambda windows: next((w for w in windows if w.name == PROGRAM_NAME
                                  and w.size == MAIN_SIZE), None), "the main window")
        self.expect("the main window shows", "the score box that has the focus",
                    r"^Current score: text")

        # The score is read whole when the focus comes back to the box: Continue in the About
        # window brings the main window back. (Orca builds that line from the text's attribute
        # runs; with the toolkit's own line edit it leaves out the character at the cursor:
        # "250" for 2500, nothing for 5.)
        for score in ("5", "2500", "100"):
            self.orca.mark()
            self.session.key(self.main, "ctrl+a")
            self.session.type_text(self.main, score)
            self.orca.hear("the last digit of %s typed" % score, r"^%s ?$" % score[-1])
            self.press("Alt+A with %s" % score, "alt+a")
            self.expect("Alt+A with %s" % score, "the About window's Continue",
                        r"^Continue (push )?button")
            about = self.session.wait_for(
                lambda windows: next((w for w in windows if w.name == ABOUT_NAME), None),
                "the About window")
            self.orca.mark()
            self.session.key(about, "alt+c")
            line = self.orca.hear("the score box with %s in it" % score,
                                  r"Current score: text\.? (\d+)", together=True)
            self.heard.append(("Continue with %s" % score, line.group(0)))
            print("ok: after Continue with %s Orca says %r" % (score, line.group(0)), flush=True)
            check(line.group(1) == score, "back in the score box with %s in it, Orca read %r"
                  % (score, line.group(0)))

        # Orca 43 calls a button a "push button", Orca 48 a "button".
        for name, pattern in (("Check push button", r"^Check (push )?button"),
                              ("Reset push button", r"^Reset (push )?button"),
                              ("Exit push button", r"^Exit (push )?button"),
                              ("Show details check box not checked",
                               r"^Show details,? check box,? not checked")):
            self.press("Tab", "Tab")
            self.expect("Tab", name, pattern)
        self.press("Space", "space")
        self.expect("Space", "the box ticked", r"^checked")

        self.press("Alt+C", "alt+c")
        self.expect("Alt+C (Check of 100)", "the new status line", r"Status: Knight 1")

        self.press("Tab into the list", "Tab")
        self.expect("Tab into the list", "the list", r"^Ranks ahead")
        self.expect("Tab into the list", "its first row, the current one",
                    r"^\d+/\d+/\d{4}; Knight 2; 40 pts; 120 flowers")
        self.press("Down", "Down")
        self.expect("Down", "the second row", r"^\d+/\d+/\d{4}; Knight 3; 105 pts; 315 flowers")

        self.press("Alt+R (Reset from the list)", "alt+r")
        self.expect("Alt+R (Reset from the list)", "the score box now focused",
                    r"^Current score: text")

        self.orca.mark()
        self.session.type_text(self.main, "0")
        self.orca.hear("the zero typed", r"^0 ?$")
        self.press("Alt+C (Check of 0)", "alt+c")
        self.expect("Alt+C (Check of 0)", "the refusal's message box with both its lines",
                    r"The item cannot be processed\.\s+Please input a correct numeric format\.")
        box = self.session.wait_for(
            lambda windows: next((w for w in windows if w.id != self.main.id), None),
            "the warning box")
        # Closed, and the program ended, from the frames rather than with keys: Qt's bridge
        # copies every key for a screen reader that listens to keys, and loses the copy of a
        # key let go after its window has gone, which the sanitizer build reports as a leak.
        self.session.x.request_close(box.id)
        self.session.wait_for(lambda windows: all(w.id == self.main.id for w in windows),
                              "the warning box gone")
        self.session.x.request_close(self.main.id)
        status = self.session.wait_for_exit("closing the main window")
        check(status == 0, "closing the main window ended the program with status %s" % status)
        self.session.finish_run()
        # Orca 48 (Debian 13) now and then says nothing of the second run's notification, in
        # either build (the program logs Orca asking for objects it does not have); Orca 43
        # (Debian 12) hears it every time. The French run is played where it is heard.
        version = orca_major_version()
        if version is not None and version < 48:
            self.run_in("fr", LANG="fr_FR.UTF-8")
        else:
            print("the French run is left to Orca before 48 (this is %s)" % version, flush=True)

    def run_in(self, language, **env):
        """The program in another language: the status line of a check is spoken in it."""
        texts = Translations(language)
        self.orca.mark()
        self.session.start_program([self.binary], **env)
        self.main = self.session.wait_for(
            lambda windows: next((w for w in windows if w.name == PROGRAM_NAME
                                  and w.size == MAIN_SIZE), None), "the main window in " + language)
        label = texts.tr("frmThisForm", "Current score:")
        self.expect("the main window shows in %s" % language, "the score box, by its label",
                    r"^%s" % spaced(label))
        self.orca.mark()
        self.session.type_text(self.main, "100")
        self.orca.hear("the last digit of 100 typed", r"^0 ?$")
        status_line = texts.tr("Score", "Status: %1").replace("%1", texts.tr("Rank", "Knight 1"))
        # To the Check button and press it, as in the English run: keys with no modifier,
        # each answered before the next.
        check_button = texts.tr("frmThisForm", "&Check").replace("&", "")
        self.press("Tab", "Tab")
        self.expect("Tab in %s" % language, "the Check button, by its name",
                    r"^%s" % spaced(check_button))
        self.press("Space (Check of 100)", "space")
        self.expect("Check of 100 in %s" % language, "the new status line in " + language,
                    spaced(status_line))
        self.session.x.request_close(self.main.id)
        status = self.session.wait_for_exit("closing the main window")
        check(status == 0, "closing the main window ended the program with status %s" % status)
        self.session.finish_run()


def orca_major_version():
    """Orca's major version, as `orca --version` prints it ("43.1"), or None."""
    try:
        printed = subprocess.run(["orca", "--version"], capture_output=True, text=True,
                                 timeout=60).stdout
    except (OSError, subprocess.SubprocessError):
        return None
    found = re.search(r"(\d+)\.\d+", printed)
    return int(found.group(1)) if found else None


def spaced(text):
    """A pattern for a text as Orca writes it: any space may be a no-break space."""
    return r"\s+".join(re.escape(word) for word in text.split())


def options(parser):
    parser.add_argument("--keep-log", help="where to keep Orca's debug log")


def orca_missing(arguments):
    if shutil.which("orca") is None:
        return "Orca is not installed (Debian package orca)"
    return None


def run(arguments):
    session = harness.Session(accessibility=True)
    listener = None
    try:
        session.start()
        listener = Listener(session, arguments.binary)
        listener.run()
    except Exception as error:
        if isinstance(error, Failure) and listener is not None and listener.orca is not None:
            print("Orca's last lines:\n" + listener.orca.tail(), file=sys.stderr)
            print("the program said:\n" + session.output()[-30000:], file=sys.stderr)
        session.print_logs()
        raise
    finally:
        if arguments.keep_log and listener is not None and listener.orca is not None:
            shutil.copyfile(listener.orca.log_path, arguments.keep_log)
        session.stop()
        if listener is not None and listener.orca is not None:
            listener.orca.close()
    print("What Orca said:")
    for after, utterance in listener.heard:
        print("  after %s: %r" % (after, utterance))


if __name__ == "__main__":
    sys.exit(harness.run_test_script(run, "Orca speaks every result of Peerwise",
                                     options=options, skip=orca_missing))
