#!/usr/bin/env python3
"""Peerwise as a native Wayland client on GNOME's and KDE's compositors.

The harness nests mutter (GNOME) or kwin_wayland (KDE, through its X11 backend) in a private
X server, as tst_wayland.py does with weston, and the program runs as their Wayland client.
mutter leaves the title bars to Qt; KWin draws its own (Breeze, where installed). Windows are
found by picture: what differs from the compositor's empty screen (mutter paints a gradient,
KWin black). What the program holds is read through the accessibility bus, what it said to
the compositor from its Wayland traffic (WAYLAND_DEBUG), and, on KWin, how KWin itself names
and frames its windows from a script run in KWin.

One run: the splash, then the main window no sooner than 5 s after the start; at no moment
two of the program's windows with one title (KWin would number the second, "<2>"); a check of
100 with details typed with real keys; the compositor's own maximise shortcut (and, on
mutter, Qt's maximise button) leaves the main window at its own size with what it held;
About replaces the main window, Continue brings it back as it was, About and Exit end the
program with status 0 and no window left.

Exits with 77 (skipped) where the compositor or Qt's Wayland plugin is not installed, or where
the compositor cannot start on this machine (the reason is printed).
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import peerwise_session as harness  # noqa: E402
from peerwise_session import Failure, check  # noqa: E402
import tst_wayland as wayland  # noqa: E402
from tst_wayland import (ABOUT_NAME, MAIN_SIZE, PROGRAM_NAME, SCORE_BOX, SCREEN,  # noqa: E402
                         say)

SPLASH_NAME = "Starting " + PROGRAM_NAME
TITLES = {SPLASH_NAME, PROGRAM_NAME, ABOUT_NAME}

# Runs of the empty screen's own colour this short inside a window are the window's pixels:
# KWin's background is black, as is Qt's text.
GAP = {"mutter": 1, "kwin": 12}
# mutter's gradient comes out a little off here and there from one painting to the next.
TOLERANCE = 4

# Each compositor's own maximise shortcut, and the evdev code of its last key, which the
# compositor keeps from the program when it takes the shortcut as its own.
MAXIMISE = {"mutter": ("super+Up", 103), "kwin": ("super+Prior", 104)}
# A key the program is given and does nothing with, sent after a shortcut: once the program
# has it, the compositor is through with the shortcut.
FENCE = ("shift", 42)
BINARIES = {"mutter": "mutter", "kwin": "kwin_wayland"}

# The program's windows as KWin has them: caption (with any number KWin added), frame and
# client area on the screen, and whether KWin offers to maximise it.
KWIN_WINDOWS = """
var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < windows.length; ++i) {
    var w = windows[i];
    if (w.pid != %d)
        continue;
    // KWin 5 has no clientGeometry; its bufferGeometry is the same for a window it frames.
    var f = w.frameGeometry, c = w.clientGeometry || w.bufferGeometry;
    print(JSON.stringify({caption: w.caption, frame: [f.x, f.y, f.width, f.height],
                          client: [c.x, c.y, c.width, c.height],
                          maximizable: w.maximizable}));
}
"""


def empty_screen(session):
    """The compositor's screen with nothing on it, once painting is over. Its window is
    black until the compositor first paints; mutter then paints a gradient, KWin black."""
    session.rest_pointer()
    painted = (lambda image: len(image.colours()) > 1) if session.wayland == "mutter" \
        else (lambda image: True)
    return session.capture_settled(session.compositor_window(), painted,
                                   what="the compositor's empty screen")


class DesktopRun(wayland.Run):
    def __init__(self, session, binary, steps, background):
        super().__init__(session, binary, steps)
        self.compositor = session.wayland
        self.screen = wayland.Screen(session, background, GAP[session.wayland], TOLERANCE)
        if self.compositor == "kwin":
            self.TITLE_BAR = "KWin's title bar"

    # -- KWin's own view ------------------------------------------------------------------

    def kwin_windows(self):
        lines = self.session.kwin_script(KWIN_WINDOWS % self.session.process.pid)
        return [json.loads(line) for line in lines]

    def main_shaped(self, rect):
        if self.compositor != "kwin":
            return super().main_shaped(rect)
        # KWin's Breeze has no side borders; without Breeze there is no frame at all.
        return rect.width >= MAIN_SIZE[0] and rect.height >= MAIN_SIZE[1]

    def measure_frame(self, main):
        # mutter shows a new window growing into place: measure it once it stands still.
        seen = []

        def still(rects):
            same = len(rects) == 1 and seen and repr(rects[0]) == repr(seen[0])
            seen[:] = rects[:1]
            return rects[0] if same else None
        main = self.screen.wait_windows(still, "the main window standing still")
        if self.compositor != "kwin":
            return super().measure_frame(main)
        windows = [w for w in self.kwin_windows() if w["caption"] == PROGRAM_NAME]
        check(len(windows) == 1, "KWin has the main window as %r" % self.kwin_windows())
        frame, client = windows[0]["frame"], windows[0]["client"]
        if client == frame and client[2:] != list(MAIN_SIZE):
            # KWin without a decoration to draw (no Breeze installed) leaves the title bar to
            # the program, and Qt draws its own, as on weston.
            check([main.x, main.y, main.width, main.height] == frame,
                  "the main window shows as %r, but KWin has it at %r" % (main, frame))
            main = super().measure_frame(main)
            self.TITLE_BAR = "Qt's title bar (KWin has no decoration to draw)"
            return main
        check(client[2:] == list(MAIN_SIZE), "KWin gives the main window a client area of "
              "%dx%d, not its own %dx%d" % tuple(client[2:] + list(MAIN_SIZE)))
        check([main.x, main.y, main.width, main.height] == frame,
              "the main window shows as %r, but KWin frames it at %r" % (main, frame))
        self.margins = (client[0] - frame[0], client[1] - frame[1],
                        frame[0] + frame[2] - client[0] - client[2],
                        frame[1] + frame[3] - client[1] - client[3])
        self.TITLE_BAR = ("KWin's title bar, %d px high" % self.margins[1]
                          if self.margins[1] else "no title bar (KWin has no decoration)")
        return main

    # -- titles -----------------------------------------------------------------------------

    def check_titles(self, what):
        """No two of the program's windows have had one title at one moment, and KWin shows
        each window's title as the program set it."""
        traffic = self.traffic()
        check(not traffic.shared_titles, "two of the program's windows had one title at "
              "once: %r" % traffic.shared_titles)
        titles = {t["title"] for t in traffic.toplevels}
        check(titles <= TITLES, "the program's windows were titled %r" % sorted(titles))
        live = [t["title"] for t in traffic.toplevels if t["live"]]
        if self.compositor == "kwin":
            captions = [w["caption"] for w in self.kwin_windows()]
            check(sorted(captions) == sorted(live), "KWin names the program's windows %r, "
                  "the program titled them %r" % (captions, live))
        say("%s, the program's windows are titled %r%s, none sharing a title so far"
            % (what, live, " and KWin shows them so" if self.compositor == "kwin" else ""))

    # -- the compositor's maximise ----------------------------------------------------------

    def maximise_shortcut(self, before):
        keys, code = MAXIMISE[self.compositor]
        given = []

        def press(rect):
            given[:] = [len(self.traffic().keys)]
            self.screen.key(keys)
            self.screen.key(FENCE[0])

        def taken(requests, configures):
            keys_since = self.traffic().keys[given[0]:]
            if (FENCE[1], True) not in keys_since:
                return False
            check((code, True) not in keys_since[:keys_since.index((FENCE[1], True))],
                  "%s handed %s on to the program instead of taking it as its maximise "
                  "shortcut" % (self.compositor, keys))
            given.append(configures)
            return True
        self.stretch("%s's maximise shortcut %s" % (self.compositor, keys), press, taken,
                     before)
        sizes = sorted(set(given[1]))
        say("%s took %s as its own: %s" % (
            self.compositor, keys, "it asked the main window for %r" % sizes if sizes
            else "it left the fixed-size main window as it was"))

    # -- the run ----------------------------------------------------------------------------

    def run(self):
        self.start()
        main = self.wait_main()
        self.check_titles("with the main window up")
        self.screen.picture()
        self.save("main")
        before = self.check_with_details(main)

        if self.compositor == "mutter":
            def maximise_button(rect):
                self.check_button_drawn(rect, 1, "maximise")
                self.screen.click(*self.button_centre(rect, 1))
            self.stretch("a click on Qt's maximise button", maximise_button,
                         lambda requests, configures: "set_maximized" in requests
                         and SCREEN in configures, before)
        else:
            offered = [w["maximizable"] for w in self.kwin_windows()]
            say("KWin %s to maximise the main window" % ("offers" if any(offered)
                                                         else "does not offer"))
        self.maximise_shortcut(before)

        rect, picture = self.screen.settled(self.framed(MAIN_SIZE), "the main window")
        self.about("after the check")
        self.check_titles("with About up")
        self.screen.key("alt+c")
        after_rect, _ = self.shows_again(rect, picture, "the main window back after Continue, "
                                         "showing what it showed before About")
        state = self.state("the main window after Continue")
        check(state == before, "Continue brings the main window back holding %r, not %r"
              % (state, before))
        self.check_titles("with the main window back")
        say("Continue: the main window comes back as it was (%r)" % after_rect)

        self.about("again")
        self.screen.key("alt+x")
        status = self.session.wait_for_exit("Exit in the About window")
        check(status == 0, "Exit in the About window ends the program with status %s, not 0"
              % status)
        self.session.finish_run()
        self.screen.wait_windows(lambda rects: not rects, "the screen empty after Exit")
        say("Exit ends the program with status 0 and leaves no window")
        traffic = self.traffic()
        check(not traffic.shared_titles, "two of the program's windows had one title at "
              "once: %r" % traffic.shared_titles)
        check({t["title"] for t in traffic.toplevels} == TITLES,
              "the program's windows were titled %r over the run, not %r"
              % (sorted({t["title"] for t in traffic.toplevels}), sorted(TITLES)))
        say("over the whole run no two of the program's windows shared a title")


def options(parser):
    parser.add_argument("--compositor", choices=sorted(BINARIES), required=True)
    wayland.options(parser)


def run_on_desktop(arguments):
    compositor = arguments.compositor
    missing = wayland.missing_packages(BINARIES[compositor], harness.COMPOSITORS[compositor],
                                       arguments.platform_plugins)
    if missing:
        raise harness.Skip("not installed: " + ", ".join(missing))
    session = harness.Session(screen=SCREEN, wayland=compositor, accessibility=True,
                              steps_dir=arguments.steps)
    run = None
    try:
        try:
            session.start()
        except harness.CompositorUnavailable as reason:
            raise harness.Skip("%s cannot run on this machine: %s" % (compositor, reason))
        say("%s is up, nested in the test's X server" % compositor)
        background = empty_screen(session)
        session.save_step(background, "empty")
        run = DesktopRun(session, arguments.binary, arguments.steps, background)
        run.run()
    except harness.Skip:
        raise
    except Exception:
        wayland.report_failure(session, run)
        raise
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(harness.run_test_script(
        run_on_desktop, "Peerwise runs natively on the compositor, with distinct window "
        "titles, and its maximise shortcut does not harm it", options=options))
