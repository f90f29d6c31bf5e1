#!/usr/bin/python3
"""Reads and drives the real Peerwise program the way a screen reader does, over AT-SPI.

    tst_accessibility.py --binary <path to the peerwise program>

The program runs in a private X server with its own session and accessibility buses (the
shared harness, tests/harness/peerwise_session.py). Everything is found by role and accessible name, values are set through the
EditableText interface and buttons are pressed through the Action interface, as an assistive
tool would. Actions return before their effect, so every effect is waited for with a deadline.
Exit status 0 means every check passed.
"""

import datetime
import os
import re
import sys
import time
import warnings

# The helper module is imported from the source tree, which must stay free of compiled files.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import peerwise_session  # noqa: E402

# Generous deadlines: the sanitizer build starts and answers slowly on a loaded machine.
APP_TIMEOUT = 60.0       # the program registers on the accessibility bus
MAIN_TIMEOUT = 60.0      # the main window replaces the five-second banner
EFFECT_TIMEOUT = 30.0    # an action's effect shows
EXIT_TIMEOUT = 60.0      # the program ends (a sanitizer build checks for leaks first)

PROGRAM_NAME = "Peerwise v2.1"
# A text far past the length from which the score box edits the text itself, and the most of a
# change's text one report of the box carries.
LONG_TEXT = "".join(f"{i:07d} " for i in range(12500))


class Failure(peerwise_session.Failure):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)
    passed(message)


def passed(message):
    """Reports a step whose own lookup or wait already proved it."""
    print(f"ok: {message}", flush=True)


class Reader:
    """The screen reader's side: finds accessibles, reads them, acts on them, hears events."""

    def __init__(self, desktop, Atspi):
        from gi.repository import GLib
        self.desktop = desktop
        self.Atspi = Atspi
        self.GLib = GLib
        self.context = GLib.MainContext.default()
        self.program = None
        self.app = None
        self.events = []
        self.text_changes = []  # (kind, offset, length, text) of the score box's changes
        # One D-Bus call may wait long under the sanitizers before it counts as failed.
        Atspi.set_timeout(20000, 60000)
        self._listener = Atspi.EventListener.new(self._heard)
        # Registered before the program starts, so its toolkit knows from its first moment
        # that someone listens and sends the event.
        for kind in ("object:property-change:accessible-name", "object:text-changed"):
            if not self._listener.register(kind):
                raise peerwise_session.SetupError("cannot listen to accessibility events")

    def _heard(self, event):
        if event.type.startswith("object:text-changed"):
            self.text_changes.append((event.type, event.detail1, event.detail2, event.any_data))
            return
        try:
            role = event.source.get_role()
            name = event.source.get_name()
        except self.GLib.Error:
            role, name = None, None  # the object is gone already (the banner's window)
        self.events.append((event.type, role, name))

    # -- waiting ----------------------------------------------------------------------------

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait_for(self, what, probe, timeout=EFFECT_TIMEOUT):
        """Polls probe() until it returns something true, and returns that."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            try:
                found = probe()
            except self.GLib.Error:
                found = None  # an object vanished between two calls; look again
            if found:
                return found
            if self.program is not None and self.program.poll() is not None:
                raise Failure(f"the program ended (status {self.program.returncode}) "
                              f"while waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
            self.wait_for_event()

    def wait_for_event(self, most=0.05):
        """Sleeps until the bus brings something, or for a short while at most: not every
        effect arrives as an event (a process ending, an object's state read afresh)."""
        woke = []
        source = self.GLib.timeout_add(int(most * 1000), lambda: woke.append(True) and False)
        while not woke:
            if self.context.iteration(True) and not woke:
                break
        if not woke:
            self.GLib.source_remove(source)

    # -- finding ----------------------------------------------------------------------------

    def start(self, argv):
        self.program = self.desktop.start_program(argv)
        pid = self.program.pid

        def registered():
            root = self.Atspi.get_desktop(0)
            for index in range(root.get_child_count()):
                app = root.get_child_at_index(index)
                if app is not None and app.get_process_id() == pid:
                    return app
            return None

        self.app = self.wait_for("the program on the accessibility bus", registered,
                                 APP_TIMEOUT)
        # Every read goes to the program itself, never to a copy kept on this side.
        self.app.set_cache_mask(self.Atspi.Cache.NONE)
        return self.app

    @staticmethod
    def children(accessible):
        found = []
        for index in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(index)
            if child is not None:
                found.append(child)
        return found

    def descendants(self, accessible):
        for child in self.children(accessible):
            yield child
            yield from self.descendants(child)

    def windows(self, name):
        return [w for w in self.children(self.app) if w.get_name() == name]

    def find(self, within, role, name):
        """The one descendant with this role (or one of these roles) and name."""
        roles = role if isinstance(role, tuple) else (role,)
        matches = [a for a in self.descendants(within)
                   if a.get_role() in roles and a.get_name() == name]
        if len(matches) != 1:
            raise Failure(f"expected one {self.role_names(roles)} named {name!r} "
                          f"in {within.get_name()!r}, found {len(matches)}")
        return matches[0]

    def role_names(self, roles):
        return " or ".join(self.Atspi.role_get_name(r) for r in roles)

    def has_state(self, accessible, state):
        return accessible.get_state_set().contains(state)

    def states(self, accessible):
        state_set = accessible.get_state_set()
        return sorted(s.value_nick for s in self.Atspi.StateType.__enum_values__.values()
                      if state_set.contains(s))

    def tree(self, accessible, depth=0):
        """A readable dump of what a screen reader sees, for failure messages."""
        try:
            line = (f"{'  ' * depth}{accessible.get_role_name()} {accessible.get_name()!r} "
                    f"{self.states(accessible)}\n")
            return line + "".join(self.tree(c, depth + 1) for c in self.children(accessible))
        except self.GLib.Error as error:
            return f"{'  ' * depth}(gone: {error.message})\n"

    # -- acting -----------------------------------------------------------------------------

    def act(self, accessible, action):
        """Runs the named action (such as Press); returns before its effect."""
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [self.Atspi.Action.get_action_name(accessible, i)
                     for i in range(self.Atspi.Action.get_n_actions(accessible))]
        if action not in names:
            raise Failure(f"{accessible.get_name()!r} offers no {action} action, only {names}")
        if not self.Atspi.Action.do_action(accessible, names.index(action)):
            raise Failure(f"{action} on {accessible.get_name()!r} was refused")

    def set_text(self, accessible, text):
        if not self.Atspi.EditableText.set_text_contents(accessible, text):
            raise Failure(f"setting the text of {accessible.get_name()!r} was refused")

    def text(self, accessible):
        return self.Atspi.Text.get_text(accessible, 0, -1)


def date_text(day):
    """en_US short date with the year in full and no leading zeros: 3/5/2024."""
    return f"{day.month}/{day.day}/{day.year}"


def main_window(reader):
    """Sees the banner window, then waits for the main window to take its place."""
    Atspi = reader.Atspi
    banner = reader.wait_for(
        "the banner window",
        lambda: next((w for w in reader.windows(PROGRAM_NAME)
                      if any(c.get_role() == Atspi.Role.IMAGE for c in reader.children(w))),
                     None),
        MAIN_TIMEOUT)
    reader.find(banner, Atspi.Role.IMAGE, f"{PROGRAM_NAME} banner")
    passed("the banner window and its picture are named")

    def main_showing():
        for window in reader.windows(PROGRAM_NAME):
            if (reader.has_state(window, Atspi.StateType.SHOWING)
                    and any(a.get_role() == Atspi.Role.PUSH_BUTTON
                            for a in reader.descendants(window))):
                return window
        return None

    window = reader.wait_for(f"the main window {PROGRAM_NAME!r}", main_showing, MAIN_TIMEOUT)
    reader.wait_for("the banner window to close",
                    lambda: len(reader.windows(PROGRAM_NAME)) == 1)
    passed(f"the main window {PROGRAM_NAME!r} replaced the banner")
    return window


def check_main_window(reader, window):
    Atspi = reader.Atspi
    controls = {}

    check(window.get_role() == Atspi.Role.FRAME,
          f"the main window reads as a window: role {window.get_role_name()}")
    outer = reader.find(window, (Atspi.Role.PANEL, Atspi.Role.GROUPING), "Social points")
    inner = reader.find(outer, (Atspi.Role.PANEL, Atspi.Role.GROUPING), "Social standing")
    check(inner.get_parent().get_name() == "Social points",
          "the frames read as groupings named 'Social points' holding 'Social standing'")

    reader.find(inner, Atspi.Role.LABEL, "Current score:")
    score = reader.find(inner, (Atspi.Role.TEXT, Atspi.Role.ENTRY), "Current score:")
    check("EditableText" in score.get_interfaces() and
          reader.has_state(score, Atspi.StateType.EDITABLE),
          "'Current score:' names an editable text box")
    labelled_by = [r.get_target(i) for r in score.get_relation_set()
                   if r.get_relation_type() == Atspi.RelationType.LABELLED_BY
                   for i in range(r.get_n_targets())]
    check(any(t.get_role() == Atspi.Role.LABEL and t.get_name() == "Current score:"
              for t in labelled_by),
          "the score box is labelled by the label 'Current score:'")
    check(reader.text(score) == "", "the score box starts empty")
    reader.wait_for("the keyboard focus in the score box",
                    lambda: reader.has_state(score, Atspi.StateType.FOCUSED))
    passed("the score box has the keyboard focus at the start")

    details = reader.find(inner, Atspi.Role.CHECK_BOX, "Show details")
    check(not reader.has_state(details, Atspi.StateType.CHECKED),
          "'Show details' reads as an unticked check box")
    status = reader.find(inner, Atspi.Role.LABEL, "Status:")
    passed("the status label reads 'Status:'")

    results = reader.find(window, (Atspi.Role.LIST, Atspi.Role.LIST_BOX), "Ranks ahead")
    check(results.get_child_count() == 0, "the details list 'Ranks ahead' starts with no rows")

    for caption in ("Check", "Reset", "Exit", "About"):
        button = reader.find(window, Atspi.Role.PUSH_BUTTON, caption)
        check(reader.has_state(button, Atspi.StateType.ENABLED),
              f"the button {caption!r} is named without its '&' and enabled")
        controls[caption] = button

    for accessible in reader.descendants(window):
        name = accessible.get_name()
        if not name or "&" in name:
            raise Failure(f"a {accessible.get_role_name()} is named {name!r}")
    passed("every object in the main window has a name, none with an '&'")

    controls.update(score=score, details=details, status=status, results=results)
    return controls


def check_long_text(reader, controls):
    """A text far longer than anything typed, set through EditableText, reads back whole."""
    Text = reader.Atspi.Text
    score = controls["score"]

    def word_at(offset):
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            word = Text.get_text_at_offset(score, offset, reader.Atspi.TextBoundaryType.WORD_START)
        return word.content, word.start_offset, word.end_offset

    reader.set_text(score, "140")
    reader.wait_for("the score box to read 140", lambda: reader.text(score) == "140")
    # The word at the cursor, after typing: the toolkit's own search never returns there.
    check(word_at(3) == ("", -1, -1), "the word at the end of '140' is answered: none")

    size = len(LONG_TEXT)
    heard_before = len(reader.text_changes)
    reader.set_text(score, LONG_TEXT)
    reader.wait_for(f"the score box to hold {size} characters",
                    lambda: Text.get_character_count(score) == size)
    passed(f"after setting {size} characters the box counts {size}")
    for start in (0, size // 2 + 3, size - 16):
        check(Text.get_text(score, start, start + 16) == LONG_TEXT[start:start + 16],
              f"characters {start} to {start + 16} read back as set")
    check(Text.get_caret_offset(score) == size, "the cursor is after the last character")
    middle = size // 2
    check(word_at(middle + 3) == ("0006250", middle, middle + 7),
          f"the word in the middle reads {word_at(middle + 3)}")

    def inserted():
        return [change for change in reader.text_changes[heard_before:]
                if change[0] == "object:text-changed:insert" and change[1] == 0
                and change[2] == size]

    # Whole, as the toolkit's line edit announces its own: a screen reader that keeps a copy of
    # the text stays in step.
    change = reader.wait_for(f"the insertion of {size} characters to be announced", inserted)[0]
    check(change[3] == LONG_TEXT, f"the insertion was announced with all its {size} characters")


def check_with_the_score(reader, controls):
    Atspi = reader.Atspi
    score, status = controls["score"], controls["status"]

    reader.set_text(score, "140")
    reader.wait_for("the score box to read 140", lambda: reader.text(score) == "140")
    heard_before = len(reader.events)
    reader.act(controls["Check"], "Press")
    reader.wait_for("the status label to read 'Status: knight 2'",
                    lambda: status.get_name() == "Status: knight 2")
    passed("after Check with 140 the status label reads 'Status: knight 2'")

    def announced():
        return any(kind == "object:property-change:accessible-name"
                   and role == Atspi.Role.LABEL and name == "Status: knight 2"
                   for kind, role, name in reader.events[heard_before:])

    reader.wait_for("the status label's name change to be announced", announced)
    passed("the new status line was announced as a name change of the label")
    check(controls["results"].get_child_count() == 0,
          "without details the list stays empty")


def check_with_details(reader, controls):
    Atspi = reader.Atspi
    details, score, results = controls["details"], controls["score"], controls["results"]

    reader.act(details, "Toggle")
    reader.wait_for("'Show details' to read as ticked",
                    lambda: reader.has_state(details, Atspi.StateType.CHECKED))
    passed("'Show details' reads as ticked after its Toggle action")

    reader.set_text(score, "100")
    reader.wait_for("the score box to read 100", lambda: reader.text(score) == "100")
    first_day = datetime.date.today()
    reader.act(controls["Check"], "Press")
    reader.wait_for("17 rows in the details list", lambda: results.get_child_count() == 17)
    last_day = datetime.date.today()

    rows = reader.children(results)
    names = [row.get_name() for row in rows]
    check(len(rows) == 17 and all(row.get_role() == Atspi.Role.LIST_ITEM for row in rows),
          "the details list reads as 17 list items")
    row_shape = re.compile(r"^\d{1,2}/\d{1,2}/\d{4}; [A-Z][a-z]+ [1-3]; \d+ pts; \d+ flowers$")
    bad = [name for name in names if not row_shape.match(name)]
    check(not bad, f"every row reads as 'date; rank; points; flowers' (odd ones: {bad})")
    # Checked around midnight, "today" may be either day.
    expected = {date_text(day + datetime.timedelta(days=4)) + "; Knight 2; 40 pts; 120 flowers"
                for day in (first_day, last_day)}
    check(names[0] in expected, f"the first row reads {names[0]!r}, one of {sorted(expected)}")
    check(names[-1].endswith("; Duke 3; 2060 pts; 6180 flowers"),
          f"the last row reads {names[-1]!r}")

    check_button = controls["Check"]
    reader.wait_for("'Check' to read as disabled",
                    lambda: not (reader.has_state(check_button, Atspi.StateType.ENABLED)
                                 or reader.has_state(check_button, Atspi.StateType.SENSITIVE)))
    passed("after a check with details 'Check' reads as neither enabled nor sensitive")
    check(reader.has_state(controls["Reset"], Atspi.StateType.ENABLED),
          "'Reset' stays enabled")


def check_about_and_exit(reader, main, controls):
    Atspi = reader.Atspi
    about_name = f"About {PROGRAM_NAME}"
    reader.act(controls["About"], "Press")
    about = reader.wait_for(
        f"the window {about_name!r}",
        lambda: next((w for w in reader.windows(about_name)
                      if reader.has_state(w, Atspi.StateType.SHOWING)), None))
    reader.wait_for("the main window to be hidden",
                    lambda: not reader.has_state(main, Atspi.StateType.SHOWING))
    passed(f"'About' shows {about_name!r} in place of the main window")

    cont = reader.find(about, Atspi.Role.PUSH_BUTTON, "Continue")
    leave = reader.find(about, Atspi.Role.PUSH_BUTTON, "Exit")
    passed("the About window's buttons read 'Continue' and 'Exit'")
    reader.wait_for("the keyboard focus on 'Continue'",
                    lambda: reader.has_state(cont, Atspi.StateType.FOCUSED))
    passed("'Continue' has the keyboard focus")
    reader.find(about, Atspi.Role.LABEL, PROGRAM_NAME)
    passed(f"the title label reads {PROGRAM_NAME!r}")
    labels = [a for a in reader.descendants(about) if a.get_role() == Atspi.Role.LABEL]
    credits = [label.get_name() for label in labels if label.get_name() != PROGRAM_NAME]
    check(len(labels) == 3 and all(credits) and any("1.00" in c for c in credits),
          f"the credit lines are readable: {credits}")
    portrait = [a for a in reader.descendants(about) if a.get_role() == Atspi.Role.IMAGE]
    check(len(portrait) == 1 and portrait[0].get_name(),
          "the portrait is a named image")
    for accessible in reader.descendants(about):
        if not accessible.get_name() or "&" in accessible.get_name():
            raise Failure(f"a {accessible.get_role_name()} is named "
                          f"{accessible.get_name()!r}")
    passed("every object in the About window has a name, none with an '&'")

    reader.act(leave, "Press")
    deadline = time.monotonic() + EXIT_TIMEOUT
    while reader.program.poll() is None and time.monotonic() < deadline:
        reader.pump()
        reader.wait_for_event()
    check(reader.program.poll() is not None,
          "the program ends after 'Exit' in the About window")
    check(reader.program.returncode == 0,
          f"it ends with status 0 (got {reader.program.returncode})")


def run(desktop, argv):
    reader = Reader(desktop, desktop.atspi())
    reader.start(argv)
    try:
        window = main_window(reader)
        controls = check_main_window(reader, window)
        check_long_text(reader, controls)
        check_with_the_score(reader, controls)
        check_with_details(reader, controls)
        check_about_and_exit(reader, window, controls)
    except Exception:
        if reader.program.poll() is None:
            print("What the program showed at the failure:\n" + reader.tree(reader.app),
                  file=sys.stderr)
        raise


def main(arguments):
    desktop = peerwise_session.Session(accessibility=True)
    try:
        desktop.start()
        run(desktop, [arguments.binary])
    except Exception:
        desktop.print_logs()
        raise
    finally:
        desktop.stop()


if __name__ == "__main__":
    sys.exit(peerwise_session.run_test_script(
        main, "Peerwise reads and works through the accessibility bus"))
