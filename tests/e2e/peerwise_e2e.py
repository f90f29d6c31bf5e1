#!/usr/bin/python3
"""End-to-end test of Peerwise: the real program in its own X server, driven by real keys
and clicks.

Each run starts a private session through the shared harness (tests/harness: its own Xvfb and
session bus, no window manager), starts the program in it with a pinned environment and
drives it with xdotool; only the program's own windows are judged. What the program shows is checked through X only:
which windows are mapped and when, their names, sizes, places and hints, and screenshots of
them (taken with ImageMagick's `import`). Widget texts cannot be read through X, so a check is
seen as a change of pixels in the right place.

    python3 tests/e2e/peerwise_e2e.py --binary build/windows/peerwise --screenshots docs

writes docs/splash.png, docs/main.png and docs/about.png (the README's pictures), and the main
window after a check with details in German, Japanese and Arabic (docs/main-de.png, ...);
--steps DIR also keeps the screenshot of every step for a human to look at. Standard library
only.
"""

import os
import random
import subprocess
import sys

PROGRAM_NAME = "Peerwise v2.1"
ABOUT_NAME = "About " + PROGRAM_NAME
VERSION_LINE = PROGRAM_NAME + " 1.00"

SCREEN_SIZE = (1024, 768)
SPLASH_SIZE = (278, 104)
MAIN_SIZE = (281, 293)
ABOUT_SIZE = (338, 108)

SPLASH_SECONDS = 5.0  # the main window may not show sooner than this after start

# The sizes the program icon is drawn in; the frameless splash carries the two smallest.
ICON_SIDES = (16, 32, 48, 64, 128, 256)
SPLASH_ICON_SIDES = (16, 32)

# Places in the main window's client area, in pixels: the status label sits in the inner
# frame, which sits in the outer frame.
INNER_FRAME = (8 + 8, 8 + 16)
STATUS_LABEL = (INNER_FRAME[0] + 128, INNER_FRAME[1] + 56, 97, 17)
DETAILS_BOX = (INNER_FRAME[0] + 16, INNER_FRAME[1] + 48, 89, 25)
DETAILS_LIST = (8, 128, 265, 86)
LIST_INSIDE = (DETAILS_LIST[0] + 3, DETAILS_LIST[1] + 3, 259, 80)  # within the list's border
CHECK_BUTTON = (16, 224, 121, 25)
ABOUT_BUTTON = (144, 256, 121, 25)
SCORE_BOX = (INNER_FRAME[0] + 136, INNER_FRAME[1] + 16, 97, 25)  # where the caret blinks
# What the main window holds after a check with details, and shows as it was after About.
AS_BEFORE_ABOUT = (STATUS_LABEL, DETAILS_LIST, CHECK_BUTTON, DETAILS_BOX)

NO_DISPLAY_LINE = ("peerwise: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set. "
                   "Start Peerwise in a desktop session, set DISPLAY to a running X server, or "
                   "run it as 'xvfb-run peerwise'.")

ACCEPTED_SCORE = "800"  # "Status: Viscount 3", the widest status line, and nine rows
REFUSED_SCORE = "abc"


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from peerwise_session import (  # noqa: E402  (the harness lives beside this folder)
    Failure, Session, check, display_reachable, run_test_script)
from peerwise_translations import Translations  # noqa: E402

# The languages the program is also driven in, each chosen as a desktop chooses it: German
# (left to right) by LANG, Arabic (right to left) by LANGUAGE, Japanese by LC_ALL.
LANGUAGE_RUNS = (
    ("de", {"LANG": "de_DE.UTF-8"}),
    ("ar", {"LANGUAGE": "ar", "LANG": "ar_EG.UTF-8"}),
    ("ja", {"LC_ALL": "ja_JP.UTF-8"}),
)


class E2ESession(Session):
    """The harness's session with this test's program and screen."""

    def __init__(self, binary, steps_dir):
        super().__init__(screen=SCREEN_SIZE, steps_dir=steps_dir)
        self.binary = binary

    def start_program(self, **extra_env):
        return super().start_program([self.binary], **extra_env)

    def environment(self, display=None):
        """The program's environment without a display, or with another one."""
        env = self.program_environment()
        env.pop("DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        if display is not None:
            env["DISPLAY"] = display
        return env


# --- finding the program's windows ----------------------------------------------------------

def is_splash(window):
    return "_NET_WM_WINDOW_TYPE_SPLASH" in window.types or window.size == SPLASH_SIZE


# The main window and the About window are found by their exact titles.
def is_main(window):
    return window.name == PROGRAM_NAME and not is_splash(window) and not window.transient_for


def is_about(window):
    return window.name == ABOUT_NAME


def find(windows, kind):
    matches = [w for w in windows if kind(w)]
    return matches[0] if len(matches) == 1 else None


def describe(windows):
    return ", ".join(repr(w) for w in windows) or "none"


def check_centred(window, centre, what):
    dx, dy = window.centre[0] - centre[0], window.centre[1] - centre[1]
    check(abs(dx) <= 1.5 and abs(dy) <= 1.5, "%s is not centred on %r: %r" % (what, centre, window))


def check_fixed_frame(session, window, what):
    """A title bar with close and minimise buttons, no maximise, and no resizing."""
    minimum, maximum = session.x.size_hints(window.id)
    check(minimum == window.size and maximum == window.size,
          "%s can be resized: minimum %r, maximum %r, size %r"
          % (what, minimum, maximum, window.size))
    hints = session.x.motif_hints(window.id)
    check(hints is not None and hints[1] is not None,
          "%s states no frame decorations (_MOTIF_WM_HINTS)" % what)
    functions, decorations = hints
    title, minimise, maximise = 8, 32, 64
    check(decorations & title and decorations & minimise and not decorations & maximise,
          "%s asks for decorations 0x%x: expected a title and a minimise button, no maximise"
          % (what, decorations))
    if functions is not None:
        check(functions & 32 and functions & 8 and not functions & 16,
              "%s offers functions 0x%x: expected close and minimise, no maximise"
              % (what, functions))


# --- the scenarios --------------------------------------------------------------------------

def watch_start(session, poke_splash=False, splash=None):
    """From the program's start to the main window: returns (splash, main), both as first
    seen. Wakes on every window the X server reports, so the hand-over is seen as it happens.
    The one time asserted is a lower bound: the main window never shows sooner than 5 s after
    start. A loaded machine may take longer; that is not a fault."""
    state = {"splash": splash, "poked": False, "shared": set()}

    def main_shown(windows):
        # A window manager numbers a title that another window on the screen has already.
        names = [w.name for w in windows]
        state["shared"].update(name for name in names if names.count(name) > 1)
        main = find(windows, is_main)
        if main:
            return main
        if state["splash"] is None:
            state["splash"] = find(windows, is_splash)
        if poke_splash and state["splash"] and not state["poked"]:
            # Clicks and keys on the splash change nothing and do not shorten the wait.
            seen = state["splash"]
            session.click(seen, (0, 0) + SPLASH_SIZE)
            session.key(seen, "Return")
            session.key(seen, "Escape")
            session.key(seen, "space")
            state["poked"] = True
        return None

    main = session.wait_for(main_shown, "the main window after the splash")
    elapsed = session.since_start()
    splash = state["splash"]
    check(splash is not None, "the main window came without a splash before it")
    check(elapsed >= SPLASH_SECONDS,
          "the main window showed %.3f s after start, sooner than %.1f s"
          % (elapsed, SPLASH_SECONDS))
    print("  main window at %.3f s after start" % elapsed)
    if poke_splash:
        check(state["poked"], "the splash was never on screen long enough to be clicked")
    session.wait_for(lambda ws: not any(is_splash(w) for w in ws),
                     "the splash closing after the main window showed")
    check(not state["shared"], "windows on the screen at once share titles: %r"
          % sorted(state["shared"]))
    return splash, main


def check_splash(session, splash):
    check(splash.size == SPLASH_SIZE, "the splash is %dx%d, not %dx%d"
          % (splash.size + SPLASH_SIZE))
    check(splash.name == "Starting " + PROGRAM_NAME, "the splash is titled %r, not %r"
          % (splash.name, "Starting " + PROGRAM_NAME))
    check("_NET_WM_WINDOW_TYPE_SPLASH" in splash.types,
          "the splash is not marked as a splash window: %r" % splash.types)
    check_centred(splash, (SCREEN_SIZE[0] / 2, SCREEN_SIZE[1] / 2), "the splash")
    # A splash window gets no frame from a window manager; it may say so twice.
    hints = session.x.motif_hints(splash.id)
    check(hints is None or not hints[1],
          "the splash asks for frame decorations (_MOTIF_WM_HINTS %r); it has none" % (hints,))


def icon_sizes(session, window):
    """The sizes of the pictures a window hands the window manager as its icon (_NET_WM_ICON:
    width, height and the pixels of each picture, one after the other), smallest first."""
    fmt, items = session.x.property(window.id, "_NET_WM_ICON", length=1 << 20)
    sizes, index = [], 0
    while fmt == 32 and items and index + 2 <= len(items):
        width, height = items[index], items[index + 1]
        sizes.append((width, height))
        index += 2 + width * height
    return sorted(sizes)


def wait_icon(session, window, sides, what):
    """The icon comes just after the window's first frame: waits for it in these sizes."""
    wanted = [(side, side) for side in sides]
    seen = []

    def has_them():
        seen[:] = icon_sizes(session, window)
        return seen == wanted
    try:
        session.wait_until(has_them, "%s handing the window manager its icon" % what)
    except Failure as failure:
        raise Failure("%s; its icon's sizes: %r, expected %r" % (failure, seen, wanted)) from None


def check_main_window(session, main):
    check(main.size == MAIN_SIZE, "the main window is %dx%d, not %dx%d" % (main.size + MAIN_SIZE))
    check_centred(main, (SCREEN_SIZE[0] / 2, SCREEN_SIZE[1] / 2), "the main window")
    check_fixed_frame(session, main, "the main window")


def list_is_blank(image):
    return image.crop(*LIST_INSIDE).is_blank_white()


def capture_main(session, main, ready=lambda image: True, what="the main window"):
    return session.capture_settled(main, ready, what=what, blinking=SCORE_BOX)


def as_it_was(reference, regions):
    """A readiness test for capture_main: the picture shows every region as reference does."""
    return lambda image: all(image.crop(*region).pixels == reference.crop(*region).pixels
                             for region in regions)


def wait_about(session, main, what):
    """After Alt+A: the About window mapped, the main window not."""
    def about_instead_of_main(windows):
        about = find(windows, is_about)
        return about if about and not any(w.id == main.id for w in windows) else None
    about = session.wait_for(about_instead_of_main,
                             "the About window replacing the main window " + what)
    check(about.size == ABOUT_SIZE, "the About window is %dx%d, not %dx%d"
          % (about.size + ABOUT_SIZE))
    check_centred(about, main.centre, "the About window (over the main window)")
    check_fixed_frame(session, about, "the About window")
    return about


def wait_main_back(session, main, what):
    def main_without_about(windows):
        back = [w for w in windows if w.id == main.id]
        return back[0] if back and not any(is_about(w) for w in windows) else None
    back = session.wait_for(main_without_about, what)
    check((back.x, back.y) == (main.x, main.y),
          "the main window came back at %d,%d, not where it was (%d,%d)"
          % (back.x, back.y, main.x, main.y))
    return back


def scenario_main(session, screenshots):
    """Splash, refused and accepted checks, details, About twice, Exit."""
    session.start_program()

    # The splash: take its picture while it shows.
    splash = session.wait_for(lambda ws: find(ws, is_splash), "the splash window")
    check_splash(session, splash)
    wait_icon(session, splash, SPLASH_ICON_SIDES, "the splash")
    banner = session.capture_settled(splash, lambda image: len(image.colours()) > 16,
                                     what="the splash")
    banner.save_png(os.path.join(screenshots, "splash.png"))
    session.save_step(banner, "01-splash")

    # The hand-over, timed.
    _, main = watch_start(session, splash=splash)
    check_main_window(session, main)
    wait_icon(session, main, ICON_SIDES, "the main window")
    check(len(session.windows()) == 1, "more than the main window is mapped: %s"
          % describe(session.windows()))

    session.focus(main)
    start = capture_main(
        session, main, lambda image: list_is_blank(image),
        what="the main window at start")
    session.save_step(start, "02-main-start")
    status_at_start = start.crop(*STATUS_LABEL)
    check(status_at_start.dark_pixels() > 0, "the status label shows nothing at start")

    # A refused score: the warning box, OK with Return, nothing changed.
    session.type_text(main, REFUSED_SCORE)
    session.key(main, "alt+c")
    box = session.wait_for(
        lambda ws: find(ws, lambda w: w.name == PROGRAM_NAME and w.id != main.id),
        "the warning box after checking %r" % REFUSED_SCORE)
    check(any(w.id == main.id for w in session.windows()),
          "the main window went away behind the warning box")
    check(box.transient_for == main.id,
          "the warning box does not belong to the main window (transient for 0x%x)"
          % box.transient_for)
    session.save_step(session.capture_settled(box, what="the warning box"), "03-warning")
    session.key(box, "Return")
    session.wait_for(lambda ws: not any(w.id == box.id for w in ws),
                     "the warning box closing on Return")
    check([w.id for w in session.windows()] == [main.id],
          "after OK the mapped windows are %s, not just the main window"
          % describe(session.windows()))
    session.focus(main)
    refused = capture_main(session, main, what="the main window after the refusal")
    session.save_step(refused, "04-main-refused")
    check(refused.crop(*STATUS_LABEL).pixels == status_at_start.pixels,
          "the status label changed after a refused score")

    # An accepted score without details: the status line changes, the list stays empty.
    session.key(main, "ctrl+a")
    session.type_text(main, ACCEPTED_SCORE)
    session.key(main, "alt+c")
    # The button is drawn pressed for a moment after its access key: wait until it is up.
    checked = capture_main(
        session, main, lambda image: image.crop(*STATUS_LABEL).pixels != status_at_start.pixels
        and image.crop(*CHECK_BUTTON).pixels == start.crop(*CHECK_BUTTON).pixels,
        what="the status label after checking %s, with Check up and enabled" % ACCEPTED_SCORE)
    session.save_step(checked, "05-main-checked")
    check(checked.crop(*STATUS_LABEL).dark_pixels() > status_at_start.dark_pixels(),
          "the status line after a check is not longer than \"Status:\"")
    check(list_is_blank(checked),
          "the details list is not empty after a check without details")
    check(not any(w.id != main.id for w in session.windows()),
          "a window showed after an accepted score: %s" % describe(session.windows()))

    # Tick "Show details" with the mouse, check again: rows fill the list, Check greys out.
    session.click(main, DETAILS_BOX)
    unticked = checked.crop(*DETAILS_BOX).pixels
    ticked = capture_main(session, main,
                          lambda image: image.crop(*DETAILS_BOX).pixels != unticked,
                          what="the tick of \"Show details\"")
    session.key(main, "alt+c")
    details = capture_main(
        session, main, lambda image: not list_is_blank(image),
        what="the details list after a check with details")
    session.save_step(details, "06-main-details")
    details.save_png(os.path.join(screenshots, "main.png"))
    rows = details.crop(*LIST_INSIDE)
    check(rows.dark_pixels() > 300, "the details list holds too little text to be rows "
          "(%d dark pixels)" % rows.dark_pixels())
    check(details.crop(*CHECK_BUTTON).pixels != ticked.crop(*CHECK_BUTTON).pixels,
          "the Check button looks the same after a check with details; it should be disabled")
    check(details.crop(*STATUS_LABEL).pixels == checked.crop(*STATUS_LABEL).pixels,
          "the same score gave another status line the second time")

    # About, then Continue with Alt+C: the main window comes back as it was.
    session.key(main, "alt+a")
    about = wait_about(session, main, "on Alt+A")
    session.focus(about)
    about_picture = session.capture_settled(about, what="the About window")
    about_picture.save_png(os.path.join(screenshots, "about.png"))
    session.save_step(about_picture, "07-about")
    session.key(about, "alt+c")
    back = wait_main_back(session, main, "the main window coming back on Continue")
    session.focus(back)
    # The window passes through pictures of its own as it comes back (drawn before the focus
    # returns, say): wait for the one it must come back to, then say what differs if it never
    # does.
    returned = capture_main(session, back, as_it_was(details, AS_BEFORE_ABOUT),
                            what="the main window after Continue")
    session.save_step(returned, "08-main-after-continue")
    for region, what in ((STATUS_LABEL, "status line"), (DETAILS_LIST, "details list"),
                         (CHECK_BUTTON, "disabled Check button"),
                         (DETAILS_BOX, "ticked \"Show details\"")):
        check(returned.crop(*region).pixels == details.crop(*region).pixels,
              "the %s is not as it was before About" % what)

    # About again, closed from its frame: the same as Continue.
    session.key(back, "alt+a")
    about = wait_about(session, main, "on Alt+A after Continue")
    session.x.request_close(about.id)
    back = wait_main_back(session, main, "the main window coming back when About is closed "
                                         "from its frame")
    session.focus(back)
    returned = capture_main(session, back, as_it_was(details, AS_BEFORE_ABOUT),
                            what="the main window after closing About")
    check(returned.crop(*DETAILS_LIST).pixels == details.crop(*DETAILS_LIST).pixels,
          "the details list is not as it was after About was closed from its frame")
    check(session.process.poll() is None, "the program ended when About was closed")

    # Exit.
    session.key(back, "alt+x")
    status = session.wait_for_exit("Alt+X in the main window")
    check(status == 0, "Exit ended the program with status %d" % status)
    session.finish_run()


def scenario_about_exit(session):
    """Keys and clicks on the splash change nothing; Exit in the About window ends all."""
    session.start_program()
    _, main = watch_start(session, poke_splash=True)
    session.key(main, "alt+a")
    about = wait_about(session, main, "on Alt+A")
    session.key(about, "alt+x")
    status = session.wait_for_exit("Alt+X in the About window")
    check(status == 0, "Exit in the About window ended the program with status %d" % status)
    session.finish_run()


def scenario_close_main_from_frame(session):
    """Closing the main window from its frame does what Exit does. Another client's window
    is on the display all along (as a desktop's helpers may put one there): it is none of
    the program's and must not be counted as one."""
    session.start_client("xmessage", ["xmessage", "-geometry", "+0+0", "a stranger"])

    def strangers():
        return [w for w in session.x.children(session.x.root) if session.x.name(w) == "xmessage"]
    session.wait_until(strangers, "another client's window on the display", watch_program=False)
    session.start_program()
    _, main = watch_start(session)
    session.x.request_close(main.id)
    status = session.wait_for_exit("closing the main window from its frame")
    check(status == 0, "closing the main window ended the program with status %d" % status)
    session.finish_run()
    check(strangers(), "the other client's window went away with the program")


def mirrored(region, width, right_to_left):
    """A region of a window laid out left to right, where a right-to-left layout puts it."""
    left, top, w, h = region
    return (width - left - w, top, w, h) if right_to_left else region


def scenario_language(session, language, env, screenshots):
    """The program in another language, as its desktop asks for it: the command line, the
    banner's and the About window's titles in it; a check with details, the windows mirrored
    where the language reads right to left; About, and Exit there."""
    texts = Translations(language)
    rtl = texts.right_to_left

    plain = dict(session.environment(), **env)
    done = run_plain(session.binary, ["--help"], plain)
    check_not_crashed(done, "--help in %s" % language)
    first = done.stdout.decode().splitlines()[0]
    usage = texts.tr("CommandLine", "Usage: peerwise [options]")
    check(first == usage, "--help in %s begins %r, not %r" % (language, first, usage))
    done = run_plain(session.binary, [], plain)
    said = done.stderr.decode().strip()
    line = texts.tr("NoDisplay", "%1: cannot open a display: neither DISPLAY nor "
                    "WAYLAND_DISPLAY is set. Start %2 in a desktop session, set DISPLAY to a "
                    "running X server, or run it as 'xvfb-run %1'.")
    line = line.replace("%1", "peerwise").replace("%2", "Peerwise")
    check(done.returncode == 1 and said == line,
          "with no display in %s the program said %r (status %d), not %r"
          % (language, said, done.returncode, line))

    session.start_program(**env)
    splash = session.wait_for(lambda ws: find(ws, is_splash), "the splash window")
    starting = texts.tr("frmSplash", "Starting %1").replace("%1", PROGRAM_NAME)
    check(splash.name == starting, "the splash is titled %r, not %r" % (splash.name, starting))
    _, main = watch_start(session, splash=splash)
    check_main_window(session, main)
    session.focus(main)
    width = MAIN_SIZE[0]
    status_label = mirrored(STATUS_LABEL, width, rtl)
    details_box = mirrored(DETAILS_BOX, width, rtl)
    check_button = mirrored(CHECK_BUTTON, width, rtl)
    start = capture_main(session, main, list_is_blank, what="the main window at start")
    session.save_step(start, "%s-01-main-start" % language)

    session.type_text(main, ACCEPTED_SCORE)
    session.click(main, details_box)
    capture_main(session, main,
                 lambda image: image.crop(*details_box).pixels != start.crop(*details_box).pixels,
                 what="the tick of the details box")
    session.click(main, check_button)
    details = capture_main(session, main, lambda image: not list_is_blank(image),
                           what="the details list after a check with details")
    session.save_step(details, "%s-02-main-details" % language)
    details.save_png(os.path.join(screenshots, "main-%s.png" % language))
    check(details.crop(*status_label).dark_pixels() > start.crop(*status_label).dark_pixels(),
          "the status line after a check is not longer than the label at start")
    # The rows begin where the language begins a line.
    left, right = details.crop(*LIST_INSIDE).dark_columns()
    if rtl:
        check(right >= LIST_INSIDE[2] - 8, "the rows end %d pixels before the list's right edge; "
              "in %s they begin there" % (LIST_INSIDE[2] - 1 - right, language))
    else:
        check(left <= 8, "the rows begin %d pixels into the list" % left)

    about_name = texts.tr("frmAbout", "About %1").replace("%1", PROGRAM_NAME)
    # Clicked: an access key such as German's "Ü" is on no key of the test's X server.
    session.click(main, mirrored(ABOUT_BUTTON, width, rtl))

    def about_instead_of_main(windows):
        about = find(windows, lambda w: w.name == about_name)
        return about if about and not any(w.id == main.id for w in windows) else None
    about = session.wait_for(about_instead_of_main, "the About window, titled %r" % about_name)
    check(about.size == ABOUT_SIZE, "the About window is %dx%d, not %dx%d"
          % (about.size + ABOUT_SIZE))
    session.focus(about)
    session.save_step(session.capture_settled(about, what="the About window"),
                      "%s-03-about" % language)
    session.click(about, mirrored((256, 48, 73, 25), ABOUT_SIZE[0], rtl))
    status = session.wait_for_exit("a click on the About window's Exit")
    check(status == 0, "Exit ended the program with status %d" % status)
    session.finish_run()


def run_plain(binary, arguments, env, timeout=60):
    return subprocess.run([binary] + arguments, env=env, capture_output=True, timeout=timeout,
                          stdin=subprocess.DEVNULL)


def check_not_crashed(done, what):
    check(done.returncode >= 0, "%s died from signal %d" % (what, -done.returncode))
    text = (done.stdout + done.stderr).decode(errors="replace")
    for word in ("Aborted", "core dumped", "Segmentation fault", "AddressSanitizer",
                 "runtime error:"):
        check(word not in text, "%s reports %r:\n%s" % (what, word, text))


def scenario_command_line(session):
    """--version and --help need no display; unknown options and no display are refused."""
    no_display = session.environment()

    done = run_plain(session.binary, ["--version"], no_display)
    check_not_crashed(done, "--version")
    check(done.returncode == 0, "--version exited with %d" % done.returncode)
    check(done.stdout.decode() == VERSION_LINE + "\n",
          "--version printed %r, not %r" % (done.stdout.decode(), VERSION_LINE))

    done = run_plain(session.binary, ["--help"], no_display)
    check_not_crashed(done, "--help")
    check(done.returncode == 0, "--help exited with %d" % done.returncode)
    check("--version" in done.stdout.decode(), "--help does not list --version")

    done = run_plain(session.binary, ["--no-such-option"], no_display)
    check_not_crashed(done, "an unknown option")
    check(done.returncode == 2, "an unknown option exited with %d, not 2" % done.returncode)
    check("no-such-option" in done.stderr.decode(errors="replace"),
          "the error for an unknown option does not name it: %r" % done.stderr)

    unused = None
    for _ in range(50):
        candidate = ":%d" % random.randint(700, 999)
        if not display_reachable(candidate):
            unused = candidate
            break
    check(unused is not None, "found no unused display number to try")
    for what, env in (("with no DISPLAY", no_display),
                      ("with DISPLAY=%s, where no server runs" % unused,
                       session.environment(unused))):
        done = run_plain(session.binary, [], env)
        check_not_crashed(done, "the program " + what)
        check(done.returncode > 0, "the program %s exited with status %d, not an error"
              % (what, done.returncode))
        lines = [l for l in done.stderr.decode(errors="replace").splitlines() if l.strip()]
        check(len(lines) == 1 and "display" in lines[0].lower(),
              "the program %s should print one line about the display, not: %r"
              % (what, lines))
        if env is no_display:
            # It says what is missing.
            check(lines == [NO_DISPLAY_LINE], "with no DISPLAY the program said %r, not %r"
                  % (lines, NO_DISPLAY_LINE))


def options(parser):
    parser.add_argument("--screenshots", required=True,
                        help="folder for splash.png, main.png, about.png and main-<language>.png")
    parser.add_argument("--steps", help="folder for a screenshot of every step")


def run(arguments):
    binary = arguments.binary
    check(os.access(binary, os.X_OK), "%s is not an executable program" % binary)
    scenarios = [
        ("command line and no display", scenario_command_line),
        ("splash, checks, About twice, Exit", lambda s: scenario_main(s, arguments.screenshots)),
        ("splash pokes, About, Exit in About", scenario_about_exit),
        ("closing the main window from its frame", scenario_close_main_from_frame),
    ] + [("in %s" % language,
          lambda s, language=language, env=env: scenario_language(s, language, env,
                                                                  arguments.screenshots))
         for language, env in LANGUAGE_RUNS]
    session = E2ESession(binary, arguments.steps)
    try:
        session.start()
        print("Xvfb on display %s, session bus %s" % (session.display, session.bus_address))
        session.run_scenarios(scenarios)
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(run_test_script(run, "every scenario: the command line, the windows and their "
                             "ends", options=options))
