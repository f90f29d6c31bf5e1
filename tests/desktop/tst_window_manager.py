#!/usr/bin/python3
"""The real program under a real window manager (openbox), driven with real keys.

Checks what a window manager changes: the main window's frame, not just its client area, is
centred on the screen's work area; it has the keyboard when it appears, so typing lands in the
score box without a click; it cannot be resized, and a resize request leaves it as it is; once
moved, it stays where it was put; the About window's frame is centred over the main window's
and has the keyboard; closing the About window from its frame does what Continue does, and
closing the main window from its frame does what Exit does.

    python3 tests/desktop/tst_window_manager.py --binary build/windows/peerwise [--steps DIR]

Exits with 77, which CTest reports as skipped, when openbox or the X tools are missing.
"""

import os
import sys
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import peerwise_session as harness  # noqa: E402
from peerwise_session import Failure, SetupError, check  # noqa: E402
MAIN_SIZE = (281, 293)
ABOUT_SIZE = (338, 108)
CENTRED_WITHIN = 1.5  # pixels: a centre falls on a half pixel when a size is odd

# Places in the main window's client area, in pixels.
STATUS_LABEL = (144, 80, 97, 17)
SCORE_BOX = (152, 40, 97, 25)
SCORE_INSIDE = (SCORE_BOX[0] + 3, SCORE_BOX[1] + 3, SCORE_BOX[2] - 6, SCORE_BOX[3] - 6)
# Where the test moves the main window, as a pager would (xdotool places the client area).
MOVED_TO = (60, 40)


def framed(window, size):
    return window.size == size and any(window.frame_extents)


def offset(a, b):
    return max(abs(a[0] - b[0]), abs(a[1] - b[1]))


def work_area_centre(session):
    def area():
        fmt, value = session.x.property(session.x.root, "_NET_WORKAREA")
        return value[:4] if fmt == 32 and value and len(value) >= 4 else None
    x, y, width, height = session.wait_until(area, "the window manager stating its work area")
    return (x + width / 2, y + height / 2)


def wait_framed(session, size, what, also=lambda window: True):
    """The program's window of that size once the window manager has framed it."""
    def look(windows):
        found = [w for w in windows if framed(w, size) and also(w)]
        return found[0] if len(found) == 1 else None
    return session.wait_for(look, what)


def wait_focus(session, window, what):
    session.wait_until(lambda: session.x.focus() == window.id,
                       "%s getting the keyboard (it is on 0x%x)" % (what, session.x.focus()))


def run(session, binary):
    session.start_program([binary])
    centre = work_area_centre(session)

    # The main window: its frame centred on the work area.
    last = []

    def main_centred(window):
        last[:] = [window]
        return offset(window.frame_centre, centre) <= CENTRED_WITHIN
    try:
        main = wait_framed(session, MAIN_SIZE, "the main window framed and centred",
                           also=main_centred)
    except Failure:
        if last:
            raise Failure("the main window's frame %r is not centred on the work area's "
                          "centre %r: its centre is %r"
                          % (last[0].frame, centre, last[0].frame_centre)) from None
        raise
    print("  main window frame %r, centre %r, work area centre %r"
          % (main.frame, main.frame_centre, centre))

    # The keyboard is the main window's: keys typed without a click reach the score box.
    wait_focus(session, main, "the main window")
    start = session.capture_settled(main, what="the main window at start", blinking=SCORE_BOX)
    session.save_step(start, "wm-01-main-start")
    session.xdotool("type", "--delay", 40, "100")
    session.xdotool("key", "--clearmodifiers", "alt+c")
    checked = session.capture_settled(
        main, lambda image: (image.crop(*STATUS_LABEL).pixels
                             != start.crop(*STATUS_LABEL).pixels
                             and image.crop(*SCORE_INSIDE).dark_pixels() > 20),
        what="the score typed and checked without a click", blinking=SCORE_BOX)
    session.save_step(checked, "wm-02-main-checked")
    check(checked.crop(*STATUS_LABEL).dark_pixels() > start.crop(*STATUS_LABEL).dark_pixels(),
          "the status line after Alt+C is not longer than \"Status:\"")

    # A fixed size: asked for by the hints, and a resize request changes nothing. The window
    # manager handles requests in order, so once the move that follows it is seen, the
    # resize has been dealt with too.
    minimum, maximum = session.x.size_hints(main.id)
    check(minimum == MAIN_SIZE and maximum == MAIN_SIZE,
          "the main window's size hints allow resizing: minimum %r, maximum %r"
          % (minimum, maximum))
    session.xdotool("windowsize", main.id, MAIN_SIZE[0] + 150, MAIN_SIZE[1] + 100)
    session.xdotool("windowmove", main.id, *MOVED_TO)
    moved = session.wait_for(
        lambda ws: next((w for w in ws if w.id == main.id and (w.x, w.y) == MOVED_TO), None),
        "the main window moved to %r" % (MOVED_TO,))
    check(moved.size == MAIN_SIZE, "a resize request made the main window %dx%d"
          % moved.size)

    # About: its frame centred over the main window's, with the keyboard.
    session.xdotool("key", "--clearmodifiers", "alt+a")
    about = wait_framed(session, ABOUT_SIZE, "the About window framed")
    session.wait_for(lambda ws: not any(w.id == main.id for w in ws),
                     "the main window hiding behind About")
    check(offset(about.frame_centre, moved.frame_centre) <= CENTRED_WITHIN,
          "the About window's frame %r (centre %r) is not centred over the main window's %r "
          "(centre %r)" % (about.frame, about.frame_centre, moved.frame, moved.frame_centre))
    print("  About frame centre %r over the main window's %r"
          % (about.frame_centre, moved.frame_centre))
    wait_focus(session, about, "the About window")
    session.save_step(session.capture_settled(about, what="the About window"), "wm-03-about")

    # About closed from its frame: Continue. The main window is back where it was left.
    session.x.request_close(about.id)
    back = wait_framed(session, MAIN_SIZE, "the main window back when About is closed from "
                       "its frame", also=lambda w: w.id == main.id)
    session.wait_for(lambda ws: not any(w.size == ABOUT_SIZE for w in ws),
                     "the About window gone")
    check(back.frame[:2] == moved.frame[:2],
          "the main window came back with its frame at %r, not where it was left (%r)"
          % (back.frame[:2], moved.frame[:2]))
    wait_focus(session, back, "the main window after About")
    returned = session.capture_settled(back, what="the main window after About",
                                       blinking=SCORE_BOX)
    check(returned.crop(*STATUS_LABEL).pixels == checked.crop(*STATUS_LABEL).pixels,
          "the status line is not as it was before About")

    # The main window closed from its frame: Exit.
    session.x.request_close(main.id)
    status = session.wait_for_exit("closing the main window from its frame")
    check(status == 0, "closing the main window ended the program with status %d" % status)
    session.finish_run()


def options(parser):
    parser.add_argument("--steps", help="folder for a screenshot of every step")


def run_with_openbox(arguments):
    session = harness.Session(window_manager="openbox", steps_dir=arguments.steps)
    try:
        try:
            session.start()
        except SetupError as error:
            raise harness.Skip("no desktop with a window manager can be set up here: %s"
                               % error)
        try:
            run(session, arguments.binary)
        except Failure:
            for line in session.keep_evidence("wm"):
                print("  " + line)
            print("  the program said:\n" + session.output())
            traceback.print_exc()
            raise
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(harness.run_test_script(
        run_with_openbox, "main window centred with its frame, focused, fixed; About centred "
        "over it; frame close does Continue and Exit", options=options))
