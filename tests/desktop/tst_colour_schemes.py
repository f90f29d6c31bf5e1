#!/usr/bin/python3
"""The real program under a desktop's own theme, light and dark: Adwaita and Adwaita:dark
through Qt's GTK platform theme (Debian package qt6-gtk-platformtheme), as a GNOME user with a
dark style runs it.

Each run types 100 with real keys, ticks "Show details", presses Alt+C and clicks the second
row, then, on the real screenshot, measures every text of the main window: its background is
the most frequent colour of the text's place, its ink the colour farthest from that in
contrast (WCAG 2). The text must be there (enough pixels stand out from the background at 2 to
1) and be drawn in a colour that reads: the cores of its strokes, at least ten pixels, reach
4.5 to 1. How many pixels reach that depends on the text (a row's date), the font and how
near the colours come to 4.5 to 1, so that count is not asked to be large. The score box
and the list must stay white; the other controls must take the theme's colours. The About
window is measured too.

    python3 tests/desktop/tst_colour_schemes.py --binary build/windows/peerwise \\
        [--screenshots docs] [--steps DIR]

--screenshots writes main-light.png and main-dark.png there (the README's pictures). Exits
with 77, which CTest reports as skipped, when the GTK platform theme is not installed.
"""

import os
import subprocess
import sys
import traceback
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import peerwise_session as harness  # noqa: E402
from peerwise_session import Failure, SetupError, check  # noqa: E402
THEMES = (("light", "Adwaita"), ("dark", "Adwaita:dark"))
MAIN_SIZE = (281, 293)
ABOUT_SIZE = (338, 108)
READABLE = 4.5
VISIBLE = 2.0
# The pixels at 4.5:1 or more that show the text is drawn in a colour that reads, not merely
# touched by a stray pixel: a light text on a selection whose colours reach 5.7:1 has only the
# cores of its strokes there (under 40 for a row), a text in a colour short of 4.5:1 none.
STRONG_MINIMUM = 10
WHITE = (255, 255, 255)

# Where the texts are, in client-area pixels, and the fewest pixels of each that must stand
# out at 2:1: well under what the text shows (a caret alone has about 14, so an empty or
# invisible text fails). A row shows 400 or more.
MAIN_TEXTS = (
    ("fraContainer title", (8, 8, 80, 15), 40),
    ("fraSocStanding title", (16, 24, 90, 14), 40),
    ("Label1", (32, 48, 73, 17), 40),
    ("txtCurrentScore", (155, 43, 91, 19), 20),
    ("optViewDetails text", (53, 74, 66, 21), 40),
    ("lblDisplayStanding", (144, 80, 97, 17), 40),
    ("cmbReset", (148, 228, 113, 17), 20),
    ("cmbExit", (20, 260, 113, 17), 20),
    ("cmdAbout", (148, 260, 113, 17), 20),
)
# Disabled after a check with details: measured and reported, not required (WCAG spares it).
DISABLED_TEXTS = (("cmbOk", (20, 228, 113, 17)),)
ABOUT_TEXTS = (
    ("Label1", (96, 16, 153, 17), 40),
    ("Label2", (96, 32, 153, 25), 40),
    ("Label3", (128, 88, 209, 17), 40),
    ("cmdContinue", (260, 20, 65, 17), 20),
    ("cmdExit", (260, 52, 65, 17), 20),
)
SCORE_BOX = (152, 40, 97, 25)
DETAILS_BOX = (32, 72, 89, 25)
# The list inside its frame, without the scroll bar at its right.
LIST_INSIDE = (11, 131, 238, 80)
ROW_MINIMUM = 40
WHITE_CONTROLS = ("txtCurrentScore",)


def linear(channel):
    c = channel / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(colour):
    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def hex_colour(colour):
    return "#%02X%02X%02X" % colour


class Measured:
    def __init__(self, what, image, region, fewest, required=True):
        self.what, self.fewest, self.required = what, fewest, required
        counts = Counter()
        part = image.crop(*region)
        for i in range(0, len(part.pixels), 3):
            counts[tuple(part.pixels[i:i + 3])] += 1
        self.background = counts.most_common(1)[0][0]
        self.ink, self.contrast, self.visible, self.strong = self.background, 1.0, 0, 0
        for colour, count in counts.items():
            c = contrast(colour, self.background)
            if c > self.contrast:
                self.ink, self.contrast = colour, c
            if c >= VISIBLE:
                self.visible += count
            if c >= READABLE:
                self.strong += count

    def readable(self):
        return self.visible >= self.fewest and self.strong >= STRONG_MINIMUM

    def __str__(self):
        return "%s: %s on %s, %.2f:1 (%d px at 2:1 or more, %d needed; %d at 4.5:1, %d " \
            "needed)%s" % (
                self.what, hex_colour(self.ink), hex_colour(self.background), self.contrast,
                self.visible, self.fewest, self.strong, STRONG_MINIMUM,
                "" if self.required else ", disabled: not required")


def off_white(image, region):
    part = image.crop(*region)
    return sum(1 for i in range(0, len(part.pixels), 3) if part.pixels[i:i + 3] != b"\xff\xff\xff")


def list_rows(image):
    """The rows wholly inside the list, found from the selected row's band: (top, height)."""
    left, top, width, height = LIST_INSIDE
    band = []
    for y in range(top, top + height):
        line = image.crop(left, y, width, 1)
        counts = Counter(tuple(line.pixels[i:i + 3]) for i in range(0, len(line.pixels), 3))
        if counts.most_common(1)[0][0] != WHITE:
            band.append(y)
    check(band, "no selected row shows in the list")
    check(band == list(range(band[0], band[-1] + 1)),
          "the list shows more than one selected band: rows %r" % band)
    pitch = len(band)
    first = band[0] - ((band[0] - top) // pitch) * pitch
    return [(y, pitch) for y in range(first, top + height - pitch + 1, pitch)], band[0]


def measure_main(image):
    measured = [Measured(what, image, region, fewest) for what, region, fewest in MAIN_TEXTS]
    measured += [Measured(what, image, region, 0, required=False)
                 for what, region in DISABLED_TEXTS]
    rows, selected = list_rows(image)
    for index, (top, pitch) in enumerate(rows):
        what = "lstResult row %d%s" % (index + 1, " (selected)" if top == selected else "")
        measured.append(Measured(what, image, (LIST_INSIDE[0], top, LIST_INSIDE[2], pitch),
                                 ROW_MINIMUM))
    return measured


def theme_installed():
    try:
        done = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "qt6-gtk-platformtheme"],
                              capture_output=True, timeout=60)
    except FileNotFoundError:
        return False
    return done.stdout.decode().strip() == "install ok installed"


def run_theme(session, binary, name, theme, screenshots):
    session.start_program([binary], QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME=theme)
    main = session.wait_for(
        lambda ws: next((w for w in ws if w.size == MAIN_SIZE), None),
        "the main window under %s" % theme)

    session.type_text(main, "100")
    session.click(main, DETAILS_BOX)
    session.key(main, "alt+c")
    session.capture_settled(
        main, lambda image: off_white(image, LIST_INSIDE) > 300,
        what="the rows of a check of 100 under %s" % theme, blinking=SCORE_BOX)
    # A row, clicked: the list has the keyboard, so no caret blinks in the score box.
    session.click(main, (LIST_INSIDE[0], LIST_INSIDE[1] + 14, 80, 12))

    def row_selected(image):
        try:
            list_rows(image)
            return True
        except Failure:
            return False
    image = session.capture_settled(main, row_selected,
                                    what="a selected row under %s" % theme)
    session.save_step(image, "colours-%s-main" % name)
    if screenshots:
        image.save_png(os.path.join(screenshots, "main-%s.png" % name))

    # The theme took effect: the window's own background is light or dark as asked.
    window_colour = Counter(tuple(image.crop(0, 0, MAIN_SIZE[0], 6).pixels[i:i + 3])
                            for i in range(0, MAIN_SIZE[0] * 6 * 3, 3)).most_common(1)[0][0]
    dark = luminance(window_colour) < 0.2
    check(dark == (name == "dark"), "under GTK_THEME=%s the window is %s (%s): the theme did "
          "not take effect" % (theme, "dark" if dark else "light", hex_colour(window_colour)))

    faults = []
    measured = measure_main(image)
    for m in measured:
        print("  %s main: %s" % (name, m))
        if m.required and not m.readable():
            faults.append("%s main: %s" % (name, m))
        white = m.what in WHITE_CONTROLS or (m.what.startswith("lstResult")
                                             and "selected" not in m.what)
        if white and m.background != WHITE:
            faults.append("%s main: %s keeps no white background" % (name, m))
        if m.what in ("Label1", "lblDisplayStanding") and contrast(m.background,
                                                                   window_colour) > 1.1:
            faults.append("%s main: %s does not lie on the theme's window colour %s"
                          % (name, m, hex_colour(window_colour)))
        if "selected" in m.what and contrast(m.background, WHITE) < 3.0:
            faults.append("%s main: %s: the selection does not stand out from white"
                          % (name, m))

    # The About window, then Exit from it.
    session.key(main, "alt+a")
    about = session.wait_for(lambda ws: next((w for w in ws if w.size == ABOUT_SIZE), None),
                             "the About window under %s" % theme)

    # A window just mapped shows, until it is first painted, what was on the screen under it
    # (here the main window's pixels), and may look settled while the program, slow under
    # the sanitizers, has not painted yet. So the picture is taken once every text reads, or,
    # should that never come, the last one is judged.
    def about_texts(image):
        return [Measured(what, image, region, fewest) for what, region, fewest in ABOUT_TEXTS]
    try:
        about_image = session.capture_settled(
            about, lambda image: all(m.readable() for m in about_texts(image)),
            what="the About window under %s with every text readable" % theme)
    except Failure as failure:
        print("  %s" % failure)
        about_image = session.capture(about)
    session.save_step(about_image, "colours-%s-about" % name)
    for m in about_texts(about_image):
        print("  %s About: %s" % (name, m))
        if not m.readable():
            faults.append("%s About: %s" % (name, m))
    session.key(about, "alt+x")
    status = session.wait_for_exit("Exit in the About window")
    check(status == 0, "Exit ended the program with status %d" % status)
    session.finish_run()

    check(not faults, "texts that do not read:\n  " + "\n  ".join(faults))


def options(parser):
    parser.add_argument("--screenshots", help="folder for main-light.png and main-dark.png")
    parser.add_argument("--steps", help="folder for a screenshot of every step")


def theme_missing(arguments):
    if not theme_installed():
        return ("Qt's GTK platform theme is not installed (Debian package "
                "qt6-gtk-platformtheme; tools/setup-deps test installs it)")
    return None


def run_every_theme(arguments):
    session = harness.Session(steps_dir=arguments.steps)
    try:
        try:
            session.start()
        except SetupError as error:
            raise harness.Skip("no private desktop can be set up here: %s" % error)
        failed = 0
        for name, theme in THEMES:
            print("- %s (GTK_THEME=%s)" % (name, theme))
            try:
                run_theme(session, arguments.binary, name, theme, arguments.screenshots)
            except Failure as failure:
                failed += 1
                print("  FAIL: %s" % failure)
                for line in session.keep_evidence("colours-" + name):
                    print("  " + line)
                print("  the program said:\n" + session.output())
                traceback.print_exc()
                session.stop_program()
        if failed:
            raise Failure("%d of %d themes" % (failed, len(THEMES)))
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(harness.run_test_script(
        run_every_theme, "every text reads at 4.5:1 or more under Adwaita and Adwaita:dark",
        options=options, skip=theme_missing))
