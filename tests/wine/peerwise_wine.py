#!/usr/bin/python3
"""End-to-end test of Peerwise for Windows: the real peerwise.exe under Wine, in a private X
server with a window manager, driven by real keys as the Linux end-to-end test drives the
Linux program (tests/e2e), and judged the same way: the program's own windows as X sees them,
and their pictures.

    python3 tests/wine/peerwise_wine.py --binary build-windows-tests/peerwise.exe \\
        --wine-run build-windows-tests/tests/wine-run --screenshots DIR

The Wine prefix is the caller's (WINEPREFIX; tests/wine/run_tests.py makes a fresh one). It
checks --version and an unknown option; the banner, then the main window no sooner than 5 s
after the start, both it and the About window in the fixed frame of Windows (no sizing border,
no maximise); a refused check (the warning box, answered with Return); an accepted check
with details (the status line and the list drawn); About in the main window's place and
Continue back to it as it was; Exit with status 0; closing the main window from its frame (as
the taskbar does), the same as Exit; and the session's end (Wine's
`wineboot --end-session`, as a logoff tells every program) with the About window open: the
program ends with status 0; and at 150 % and 200 % display scaling (the prefix's dots per
inch), every window as large as the scale makes it, a check with details, About and back,
Exit. DIR/main-windows.png is the main window after the check, as
Windows draws it (the README's picture). Standard library only.
"""

import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "harness"))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from peerwise_session import Session, check, run_test_script  # noqa: E402
from peerwise_e2e import (  # noqa: E402  (the Linux test's windows, places and waits)
    ABOUT_SIZE, ACCEPTED_SCORE, AS_BEFORE_ABOUT, CHECK_BUTTON, DETAILS_BOX, LIST_INSIDE,
    MAIN_SIZE, PROGRAM_NAME, REFUSED_SCORE, SCORE_BOX, SCREEN_SIZE, SPLASH_SECONDS,
    SPLASH_SIZE, STATUS_LABEL, VERSION_LINE, capture_main, describe, find, is_about, is_main,
    list_is_blank)

BANNER_NAME = "Starting " + PROGRAM_NAME


class WineSession(Session):
    """The harness's session under openbox, the program run by Wine in the caller's prefix."""

    def __init__(self, binary, wine_run, steps_dir):
        super().__init__(screen=SCREEN_SIZE, window_manager="openbox", steps_dir=steps_dir)
        self.binary = binary
        self.wine_run = wine_run

    def program_environment(self, **extra):
        env = super().program_environment(**extra)
        # The windows platform, not Linux's; Wine's own messages stay out of the output.
        env.pop("QT_QPA_PLATFORM", None)
        env["WINEDEBUG"] = "-all"
        for name in ("WINEPREFIX", "FONTCONFIG_FILE"):
            if name in os.environ:
                env[name] = os.environ[name]
        return env

    def start_program(self, *arguments):
        return super().start_program([self.wine_run, self.binary] + list(arguments))

    def wine(self, *argv, timeout=120):
        return subprocess.run(list(argv), env=self.program_environment(), capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=timeout)

    def end_wine(self):
        """Ends every process of the prefix, and waits until its server is gone: the next run
        starts its desktop on this session's display."""
        self.wine("wineserver", "-k")
        self.wine("wineserver", "-w")

    def set_scale(self, percent):
        """The display scale of Windows' display settings: the prefix's dots per inch (96 at
        100 %), which the next program started reads."""
        self.end_wine()
        done = self.wine("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                         "/t", "REG_DWORD", "/d", str(96 * percent // 100), "/f")
        check(done.returncode == 0, "the display scale was not set: %r" % done.stderr)
        self.end_wine()


# Wine's drawing of a button's rounded corners may come out a shade apart from one paint to the
# next: a picture is as it was where every channel of every pixel is within this.
SHADES = 4


def alike(image, reference, region):
    ours, theirs = image.crop(*region).pixels, reference.crop(*region).pixels
    return all(abs(a - b) <= SHADES for a, b in zip(ours, theirs))


def as_it_was(reference, regions):
    return lambda image: all(alike(image, reference, region) for region in regions)


def check_fixed_frame(session, window, what):
    """What Wine tells the window manager of the window's Windows frame: a fixed size, and
    neither a sizing border nor a maximise button (the thin border of a fixed window)."""
    minimum, maximum = session.x.size_hints(window.id)
    check(minimum == window.size and maximum == window.size,
          "%s can be resized: minimum %r, maximum %r, size %r"
          % (what, minimum, maximum, window.size))
    hints = session.x.motif_hints(window.id)
    check(hints is not None and hints[0] is not None, "%s states no functions" % what)
    resize, minimise, maximise, close = 2, 8, 16, 32
    check(hints[0] & minimise and hints[0] & close and not hints[0] & (resize | maximise),
          "%s offers functions 0x%x: expected close and minimise, no resizing or maximise"
          % (what, hints[0]))


def is_banner(window):
    return window.name == BANNER_NAME or window.size == SPLASH_SIZE


def scaled(size, scale):
    """A window's size at a display scale, in device pixels, rounded as the toolkit rounds it."""
    return tuple(int(side * scale + 0.5) for side in size)


def scaled_region(region, scale):
    """A region of a window at a display scale, in device pixels, taking in every pixel the
    region's edges fall within."""
    left, top, width, height = region
    return (int(left * scale), int(top * scale), math.ceil(width * scale),
            math.ceil(height * scale))


def scenario_command_line(session):
    done = session.wine(session.wine_run, session.binary, "--version")
    check(done.returncode == 0, "--version exited with %d" % done.returncode)
    check(done.stdout.decode(errors="replace").replace("\r\n", "\n") == VERSION_LINE + "\n",
          "--version printed %r, not %r" % (done.stdout, VERSION_LINE))
    done = session.wine(session.wine_run, session.binary, "--no-such-option")
    check(done.returncode == 2, "an unknown option exited with %d, not 2" % done.returncode)
    check("no-such-option" in done.stderr.decode(errors="replace"),
          "the error for an unknown option does not name it: %r" % done.stderr)


def start_to_main(session, scale=1):
    """From the start: the banner, then the main window in its place, no sooner than 5 s; both
    as large as the display scale makes them."""
    session.start_program()
    banner = session.wait_for(lambda ws: find(ws, is_banner), "the banner")
    expected = scaled(SPLASH_SIZE, scale)
    check(banner.size == expected, "the banner is %dx%d, not %dx%d" % (banner.size + expected))
    main = session.wait_for(lambda ws: find(ws, is_main) if not find(ws, is_banner) else None,
                            "the main window in the banner's place")
    check(session.since_start() >= SPLASH_SECONDS,
          "the main window showed %.1f s after the start, before the banner's 5 s"
          % session.since_start())
    expected = scaled(MAIN_SIZE, scale)
    check(main.size == expected, "the main window is %dx%d, not %dx%d" % (main.size + expected))
    check_fixed_frame(session, main, "the main window")
    return main


def wait_about(session, main, scale=1):
    def about_instead_of_main(windows):
        about = find(windows, is_about)
        return about if about and not any(w.id == main.id for w in windows) else None
    about = session.wait_for(about_instead_of_main, "the About window in the main window's place")
    expected = scaled(ABOUT_SIZE, scale)
    check(about.size == expected, "the About window is %dx%d, not %dx%d"
          % (about.size + expected))
    check_fixed_frame(session, about, "the About window")
    return about


def scenario_main(session, screenshots):
    """Banner, a refused and an accepted check with details, About and back, Exit."""
    main = start_to_main(session)
    session.focus(main)
    start = capture_main(session, main, list_is_blank, what="the main window at start")
    session.save_step(start, "01-main-start")
    status_at_start = start.crop(*STATUS_LABEL)
    check(status_at_start.dark_pixels() > 0, "the status label shows nothing at start")

    session.type_text(main, REFUSED_SCORE)
    session.key(main, "alt+c")
    box = session.wait_for(
        lambda ws: find(ws, lambda w: w.name == PROGRAM_NAME and w.id != main.id),
        "the warning box after checking %r" % REFUSED_SCORE)
    session.save_step(session.capture_settled(box, what="the warning box"), "02-warning")
    session.key(box, "Return")
    session.wait_for(lambda ws: not any(w.id == box.id for w in ws),
                     "the warning box closing on Return")
    session.focus(main)
    refused = capture_main(session, main, what="the main window after the refusal")
    check(refused.crop(*STATUS_LABEL).pixels == status_at_start.pixels,
          "the status label changed after a refused score")

    session.key(main, "ctrl+a")
    session.type_text(main, ACCEPTED_SCORE)
    session.click(main, DETAILS_BOX)
    session.key(main, "alt+c")
    details = capture_main(
        session, main, lambda image: not list_is_blank(image)
        and image.crop(*STATUS_LABEL).pixels != status_at_start.pixels,
        what="the status line and the details after checking %s" % ACCEPTED_SCORE)
    session.save_step(details, "03-main-details")
    details.save_png(os.path.join(screenshots, "main-windows.png"))
    check(details.crop(*STATUS_LABEL).dark_pixels() > status_at_start.dark_pixels(),
          "the status line after a check is not longer than \"Status:\"")
    check(details.crop(*LIST_INSIDE).dark_pixels() > 300,
          "the details list holds too little text to be rows")
    check(details.crop(*CHECK_BUTTON).pixels != start.crop(*CHECK_BUTTON).pixels,
          "the Check button looks the same after a check with details; it should be disabled")
    check([w.id for w in session.windows()] == [main.id],
          "after the check the mapped windows are %s" % describe(session.windows()))

    session.key(main, "alt+a")
    about = wait_about(session, main)
    session.focus(about)
    session.save_step(session.capture_settled(about, what="the About window"), "04-about")
    session.key(about, "alt+c")
    back = session.wait_for(
        lambda ws: find(ws, lambda w: w.id == main.id) if not find(ws, is_about) else None,
        "the main window back on Continue")
    session.focus(back)
    returned = capture_main(session, back, as_it_was(details, AS_BEFORE_ABOUT),
                            what="the main window after Continue")
    session.save_step(returned, "05-main-after-continue")

    session.key(back, "alt+x")
    status = session.wait_for_exit("Alt+X in the main window")
    check(status == 0, "Exit ended the program with status %d" % status)
    session.finish_run()


def scenario_close_from_frame(session):
    """Closing the main window as the taskbar or the frame's close button does (the window
    manager asks, Wine hands Windows' close command on): what Exit does."""
    main = start_to_main(session)
    session.x.request_close(main.id)
    status = session.wait_for_exit("closing the main window from its frame")
    check(status == 0, "closing the main window ended the program with status %d" % status)
    session.finish_run()


def scenario_session_end(session):
    """A logoff with the About window open: the program ends, with status 0."""
    main = start_to_main(session)
    session.key(main, "alt+a")
    wait_about(session, main)
    done = session.wine("wineboot", "--end-session")
    check(done.returncode == 0, "wineboot --end-session failed: %r" % done.stderr)
    status = session.wait_for_exit("the session's end with the About window open")
    check(status == 0, "the session's end ended the program with status %d" % status)
    session.finish_run()


def scenario_scaled(session, percent):
    """Under a display scale of Windows: every window as large as the scale makes it, in its
    fixed frame, and a check with details drawn in the same layout; About and back, Exit."""
    scale = percent / 100
    session.set_scale(percent)
    try:
        main = start_to_main(session, scale)
        session.focus(main)
        status, inside = scaled_region(STATUS_LABEL, scale), scaled_region(LIST_INSIDE, scale)
        blinking = scaled_region(SCORE_BOX, scale)
        start = session.capture_settled(main, lambda image: image.crop(*inside).is_blank_white(),
                                        what="the main window at start", blinking=blinking)
        session.type_text(main, ACCEPTED_SCORE)
        session.click(main, scaled_region(DETAILS_BOX, scale))
        session.key(main, "alt+c")
        details = session.capture_settled(
            main, lambda image: not image.crop(*inside).is_blank_white()
            and image.crop(*status).dark_pixels() > start.crop(*status).dark_pixels(),
            what="the status line and the details after checking %s" % ACCEPTED_SCORE,
            blinking=blinking)
        session.save_step(details, "%d-percent-details" % percent)
        check(details.crop(*inside).dark_pixels() > 300 * scale * scale,
              "the details list holds too little text to be rows")

        session.key(main, "alt+a")
        about = wait_about(session, main, scale)
        session.key(about, "alt+c")
        back = session.wait_for(
            lambda ws: find(ws, lambda w: w.id == main.id) if not find(ws, is_about) else None,
            "the main window back on Continue")
        check(back.size == main.size, "the main window came back %dx%d, not %dx%d"
              % (back.size + main.size))
        session.key(back, "alt+x")
        code = session.wait_for_exit("Alt+X in the main window")
        check(code == 0, "Exit ended the program with status %d" % code)
        session.finish_run()
    finally:
        session.stop_program()
        session.set_scale(100)


def options(parser):
    parser.add_argument("--wine-run", required=True,
                        help="the build's wrapper that runs a Windows program under Wine")
    parser.add_argument("--screenshots", required=True, help="folder for main-windows.png")
    parser.add_argument("--steps", help="folder for a screenshot of every step")


def run(arguments):
    check("WINEPREFIX" in os.environ, "no WINEPREFIX: run it through tests/wine/run_tests.py")
    scenarios = [
        ("the command line", scenario_command_line),
        ("banner, checks, About and back, Exit",
         lambda s: scenario_main(s, arguments.screenshots)),
        ("closing the main window from its frame", scenario_close_from_frame),
        ("the session's end with About open", scenario_session_end),
        ("at 150 % display scaling", lambda s: scenario_scaled(s, 150)),
        ("at 200 % display scaling", lambda s: scenario_scaled(s, 200)),
    ]
    session = WineSession(arguments.binary, os.path.abspath(arguments.wine_run),
                          arguments.steps)
    try:
        session.start()
        session.end_wine()
        print("Xvfb on display %s, openbox, Wine prefix %s"
              % (session.display, os.environ["WINEPREFIX"]))
        session.run_scenarios(scenarios)
    finally:
        try:
            session.end_wine()
        finally:
            session.stop()


if __name__ == "__main__":
    sys.exit(run_test_script(run, "Peerwise for Windows under Wine: the command line, the "
                             "windows, Exit and the session's end", options=options))
