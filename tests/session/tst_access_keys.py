#!/usr/bin/python3
"""Access keys act at once, in the order the keys were pressed, in the real Peerwise program.

    tst_access_keys.py --binary <path to the peerwise program>

In its own X server, the program gets a score, an access key and more text from one xdotool
command with no delay between the keys, as a fast typist gives them. What the keys did is read
back through the accessibility bus (the text of the score box and the status line):

- "55", Alt+R, "100": Reset empties the box first, so it holds "100";
- "140", Alt+C, "9": Check reads 140 ("Status: knight 2"), and the box then holds "1409";
- Alt+X ends the program with status 0.
Exit status 0 means every check passed.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from peerwise_session import Failure, Session, check, run_test_script  # noqa: E402

PROGRAM_NAME = "Peerwise v2.1"
SPLASH_TYPE = "_NET_WM_WINDOW_TYPE_SPLASH"


def passed(message):
    print("ok: %s" % message, flush=True)


def main_window(windows):
    return next((w for w in windows if w.name == PROGRAM_NAME and SPLASH_TYPE not in w.types
                 and not w.transient_for), None)


class Controls:
    """The score box and the status line of the program's main window, over AT-SPI."""

    def __init__(self, session):
        self.session = session
        self.Atspi = session.atspi()
        self.box = None
        self.status = None

    def _application(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            try:
                if application and application.get_process_id() == self.session.process.pid:
                    return application
            except Exception:  # an application going away meanwhile
                continue
        return None

    def _search(self, accessible, found):
        Role = self.Atspi.Role
        role, name = accessible.get_role(), accessible.get_name() or ""
        if role in (Role.TEXT, Role.ENTRY) and name == "Current score:":
            found["box"] = accessible
        elif role == Role.LABEL and name.startswith("Status:"):
            found["status"] = accessible
        for i in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(i)
            if child is not None:
                self._search(child, found)

    def find(self):
        def look():
            application = self._application()
            if application is None:
                return None
            found = {}
            self._search(application, found)
            return found if len(found) == 2 else None
        found = self.session.wait_until(look, "the score box and the status line on the "
                                        "accessibility bus")
        self.box, self.status = found["box"], found["status"]

    def text(self):
        return self.Atspi.Text.get_text(self.box, 0, -1)

    def status_line(self):
        return self.status.get_name()


def type_at_once(session, window, before, access_key, after):
    """One xdotool command, no delay between the keys (the digits by their key names)."""
    session.focus(window)
    session.xdotool("key", "--clearmodifiers", "--delay", 0, *before, access_key, *after)


def run(arguments):
    program = arguments.binary
    with Session(accessibility=True) as session:
        session.start_program([program])
        main = session.wait_for(main_window, "the main window")
        controls = Controls(session)
        controls.find()
        # The keyboard is the box's before the fast keys start: a key typed and taken back,
        # each waited for.
        session.key(main, "7")
        session.wait_until(lambda: controls.text() == "7", "a first key reaching the box")
        session.key(main, "BackSpace")
        session.wait_until(lambda: controls.text() == "", "the first key taken back")

        type_at_once(session, main, "55", "alt+r", "100")
        try:
            session.wait_until(lambda: controls.text() == "100",
                               "the box to hold 100 after 55, Alt+R, 100")
        except Failure as failure:
            raise Failure("%s: it holds %r" % (failure, controls.text())) from None
        check(controls.status_line() == "Status:", "the status line reads %r after Reset"
              % controls.status_line())
        passed("55, Alt+R, 100 typed at once: Reset came between, the box holds 100")

        session.key(main, "ctrl+a", "BackSpace")
        session.wait_until(lambda: controls.text() == "", "the box emptied")
        type_at_once(session, main, "140", "alt+c", "9")
        session.wait_until(lambda: controls.text() == "1409" and
                           controls.status_line() != "Status:",
                           "the box to hold 1409 and a status line after 140, Alt+C, 9")
        check(controls.status_line() == "Status: knight 2",
              "Check did not read 140: the status line reads %r" % controls.status_line())
        passed("140, Alt+C, 9 typed at once: Check read 140, then 9 was typed")

        session.key(main, "alt+x")
        status = session.wait_for_exit("Alt+X")
        check(status == 0, "the program ended with status %s after Alt+X" % status)
        session.finish_run()
        passed("Alt+X ends the program with status 0")


if __name__ == "__main__":
    sys.exit(run_test_script(run, "keys after an access key come after its handler"))
