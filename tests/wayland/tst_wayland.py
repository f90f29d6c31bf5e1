#!/usr/bin/env python3
"""Peerwise as a native Wayland client, on weston.

The harness nests weston in a private X server; the program runs as a Wayland client of it
(QT_QPA_PLATFORM=wayland), with Qt's own title bars. Keys and clicks go to weston's window
through X and weston hands them on, as a user's devices would. What the user sees is weston's
screen: each window is found there by picture, on weston's plain background. What the program
holds (the typed score, the status line, the list) is read through the accessibility bus. The
program's Wayland traffic (WAYLAND_DEBUG) shows what the compositor asked of it.

Three runs:
1. splash, the main window no sooner than 5 s after the start, a check with details; then
   every way to stretch the fixed-size main window: a click on the maximise button of its title
   bar, a double click on the title bar, weston's maximise and full-screen shortcuts, a drag on
   its corner and weston's resize drag. After each the program still runs, the window has its
   own size and shows and holds exactly what it did. Then About (a window of its own, whose
   title no other window shares), its maximise button, Continue, and Exit: status 0, no
   window left.
2. About closed from its title bar brings the main window back; About again and its Exit
   end the program with status 0 (the hidden main window goes too).
3. weston's maximise shortcut on the splash; the main window still comes no sooner than 5 s
   after the start; closed from its title bar it ends the program with status 0.

Exits with 77 (skipped) where weston or Qt's Wayland plugin is not installed.
"""

import os
import re
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import peerwise_session as harness  # noqa: E402
from peerwise_session import Failure, check  # noqa: E402

PROGRAM_NAME = "Peerwise v2.1"
ABOUT_NAME = "About " + PROGRAM_NAME
# Client areas, from the windows' layouts (15 twips a pixel).
SPLASH_SIZE = (278, 104)
MAIN_SIZE = (281, 293)
ABOUT_SIZE = (338, 108)
SCREEN = (1024, 768)
# Nothing smaller than this is a window on the screen (the smallest is the splash).
MIN_WIDTH, MIN_HEIGHT = 100, 60
SPLASH_DELAY = 5.0

# Qt's own title bar for Wayland (the "bradient" decoration of qt6-wayland) draws its buttons
# 18 px square, 5 px apart, 8 px from the right edge, centred in its 30 px high bar.
BUTTON_SIZE, BUTTON_SPACING, BUTTONS_RIGHT = 18, 5, 8
TITLE_HEIGHT = 30

# Where, in the main window's client area, the score box and the check box lie.
SCORE_BOX = (152, 40, 97, 25)
DETAILS_BOX = (32, 72, 89, 25)
# ... and the details list.
DETAILS_LIST = (8, 128, 265, 86)
# A spot in the "Social points" frame beside the inner frame: no control, nothing to click.
FRAME_MARGIN = (12, 60)

# The program's Wayland traffic, as libwayland writes it with WAYLAND_DEBUG.
# libwayland 1.22 writes "xdg_toplevel@27.configure(...)"; 1.23 names the queue and writes
# "{Default Queue} xdg_toplevel#27.configure(...)".
REQUEST = re.compile(r"-> (\w+)[@#](\d+)\.(\w+)\((.*)\)$")
EVENT = re.compile(r"^\[[ \d.]+\] (?:\{[^{}]*\} )?(\w+)[@#](\d+)\.(\w+)\((.*)\)$")


def say(message):
    print("ok: " + message, flush=True)


# --- what the compositor shows -------------------------------------------------------------

class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    @property
    def size(self):
        return (self.width, self.height)

    def __repr__(self):
        return "%dx%d+%d+%d" % (self.width, self.height, self.x, self.y)


def differences(image, reference, tolerance):
    """A picture that is black where image and reference are alike (no channel off by more
    than tolerance) and not black elsewhere. Worked out on whole pictures at once: each
    channel gets a 16-bit lane of a big integer, wide enough that no lane borrows from the
    next."""
    count = len(image.pixels)

    def lanes(high, low=None):
        buffer = bytearray(2 * count)
        buffer[0::2] = bytes([high]) * count
        buffer[1::2] = low if low is not None else bytes([tolerance]) * count
        return int.from_bytes(buffer, "big")
    # Each lane: 0x100 + image - reference, from 0x01 to 0x1ff.
    lane = lanes(1, image.pixels) - lanes(0, reference.pixels)
    # Bit 12 of a lane is set in the first where the lane is at least 0x100 - tolerance, in
    # the second where it is at most 0x100 + tolerance.
    above = lane + lanes(0x0f)
    below = lanes(0x11) - lane
    alike = (above & below & lanes(0x10, bytes(count))).to_bytes(2 * count, "big")[0::2]
    return harness.Image(image.width, image.height,
                         alike.translate(bytes([1] * 0x10 + [0] + [1] * 0xef)))


def window_rects(image, background=harness.WESTON_BACKGROUND, gap=1, tolerance=0):
    """The windows on a compositor's screen. A window is a run of rows, each with a stretch
    of at least MIN_WIDTH pixels that are not the background; its edges are the ones most of
    its rows share, so the pointer drawn over or beside it (20 px at most) neither makes a
    window of its own nor widens one. The background is a plain colour (weston's) or a
    picture of the empty screen (a compositor that paints a gradient, which may come out a
    little off, by tolerance, from one painting to the next); within a row, a run of
    background shorter than gap pixels (a window's own pixels that happen to match it) does
    not split a window."""
    if isinstance(background, harness.Image):
        image = differences(image, background, tolerance)
        background = (0, 0, 0)
    background = bytes(background)
    stride = image.width * 3
    empty_row = background * image.width
    pattern = re.compile(b"(?:" + re.escape(background) + b")+")
    open_boxes, boxes = [], []  # each: {"top", "bottom", "lefts", "rights"}
    for y in range(image.height + 1):
        spans = []
        row = image.pixels[y * stride:(y + 1) * stride] if y < image.height else empty_row
        if row != empty_row:
            start = 0
            for match in pattern.finditer(row):
                begin = match.start() + (-match.start()) % 3  # whole pixels only
                end = match.end() - (match.end() - begin) % 3
                if end - begin < gap * 3:
                    continue
                if begin - start >= MIN_WIDTH * 3:
                    spans.append((start // 3, begin // 3))
                start = max(start, end)
            if stride - start >= MIN_WIDTH * 3:
                spans.append((start // 3, image.width))
        still_open = []
        for left, right in spans:
            for box in open_boxes:
                if box["bottom"] == y and left < box["rights"][-1] and right > box["lefts"][-1]:
                    break
            else:
                box = {"top": y, "bottom": y, "lefts": [], "rights": []}
            box["bottom"] = y + 1
            box["lefts"].append(left)
            box["rights"].append(right)
            if box not in still_open:
                still_open.append(box)
        boxes.extend(b for b in open_boxes if b not in still_open)
        open_boxes = still_open

    def most(values):
        return max(set(values), key=values.count)
    rects = []
    for box in boxes:
        left, right = most(box["lefts"]), most(box["rights"])
        if box["bottom"] - box["top"] >= MIN_HEIGHT:
            rects.append(Rect(left, box["top"], right - left, box["bottom"] - box["top"]))
    return rects


class Screen:
    """The compositor's screen as the user sees it, and the user's hands on it. background,
    gap and tolerance: see window_rects."""

    def __init__(self, session, background=harness.WESTON_BACKGROUND, gap=1, tolerance=0):
        self.session = session
        self.output = session.compositor_window()
        self.background = background
        self.gap = gap
        self.tolerance = tolerance
        self.last = None
        self.touched = []

    def park_pointer(self):
        # Off weston's screen between actions. weston goes on drawing the pointer where it
        # last was on its screen, so every place it went is remembered (see pointer_marks).
        self.session.rest_pointer()

    def pointer_marks(self, window):
        """Where, in a window at this place, the pointer may be drawn: a box around every
        point the pointer went to, relative to the window's corner. The picture weston last
        drew there may be any of its pointers (an arrow, a resize corner), whose hot spot can
        lie anywhere in the picture; the session makes them POINTER_SIZE square."""
        reach = harness.POINTER_SIZE + 8  # a theme without that size gives its nearest
        return [(x - window.x - reach, y - window.y - reach, 2 * reach, 2 * reach)
                for x, y in self.touched]

    def picture(self):
        self.last = self.session.capture(self.output)
        return self.last

    def windows(self):
        return window_rects(self.picture(), self.background, self.gap, self.tolerance)

    def wait_windows(self, predicate, what, timeout=None):
        """Waits until the windows on the screen satisfy predicate; returns its result."""
        seen = []

        def look():
            seen[:] = self.windows()
            return predicate(seen)
        try:
            return self.session.wait_until(look, what, timeout)
        except Failure as failure:
            raise Failure("%s; on the screen: %r" % (failure, seen)) from None

    def wait_one(self, size, what, timeout=None):
        """Waits until the screen shows exactly one window, of this size; returns it."""
        return self.wait_windows(lambda rects: rects[0] if len(rects) == 1
                                 and rects[0].size == size else None, what, timeout)

    def settled(self, size, what):
        """The one window of this size once two pictures in a row are alike."""
        previous = []
        rects = []

        def steady():
            rects[:] = self.windows()
            if len(rects) != 1 or rects[0].size != size:
                previous.clear()
                return None
            rect = rects[0]
            picture = self.last.crop(rect.x, rect.y, rect.width, rect.height)
            same = previous and previous[0] == (repr(rect), picture.pixels)
            previous[:] = [(repr(rect), picture.pixels)]
            return (rect, picture) if same else None
        try:
            return self.session.wait_until(steady, what)
        except Failure as failure:
            raise Failure("%s; on the screen: %r" % (failure, rects)) from None

    def key(self, *keys):
        self.session.key(self.output, *keys)

    def type_text(self, text):
        self.session.type_text(self.output, text)

    def click(self, x, y, repeat=1):
        self.touched.append((x, y))
        self.session.xdotool("mousemove", "--window", self.output.id, x, y)
        self.session.xdotool("click", "--repeat", repeat, "--delay", 80, "1")
        self.park_pointer()

    def drag(self, start, end, button=1, holding=None):
        """Presses a button at start, moves to end in steps, and lets go; with holding, a key
        is held down all the while (weston's window bindings)."""
        xdotool = self.session.xdotool
        # weston may be left drawing the pointer at any point of the way, not only at its end
        # (seen at the start of a drag on the corner).
        path = [(start[0] + (end[0] - start[0]) * step // 5,
                 start[1] + (end[1] - start[1]) * step // 5) for step in range(6)]
        self.touched.extend(path)
        self.session.focus(self.output)
        xdotool("mousemove", "--window", self.output.id, *start)
        if holding:
            xdotool("keydown", holding)
        xdotool("mousedown", button)
        for point in path[1:]:
            xdotool("mousemove", "--window", self.output.id, *point)
        xdotool("mouseup", button)
        if holding:
            xdotool("keyup", holding)
        self.park_pointer()


# --- what the program and the compositor said to each other --------------------------------

class Traffic:
    """The program's xdg-shell traffic so far, from its WAYLAND_DEBUG output."""

    def __init__(self, text):
        self.toplevels = []  # each: {"id", "title", "live", "configures", "requests", "parent"}
        # Each title a window took while another one of the program had it: a compositor
        # numbers such a window ("Peerwise v2.1 <2>").
        self.shared_titles = []
        self.keys = []  # (evdev code, pressed) of each key event the program was given
        live = {}
        for line in text.splitlines():
            request = REQUEST.search(line)
            if request:
                kind, number, name, arguments = request.groups()
                if kind == "xdg_surface" and name == "get_toplevel":
                    made = re.search(r"new id xdg_toplevel[@#](\d+)", arguments).group(1)
                    toplevel = {"id": made, "title": None, "live": True, "configures": [],
                                "requests": [], "parent": None, "normal": None}
                    self.toplevels.append(toplevel)
                    live[made] = toplevel
                elif kind == "xdg_toplevel" and number in live:
                    toplevel = live[number]
                    toplevel["requests"].append(name)
                    if name == "set_title":
                        toplevel["title"] = arguments.strip('"')
                        if any(other is not toplevel and other["title"] == toplevel["title"]
                               for other in live.values()):
                            self.shared_titles.append(toplevel["title"])
                    elif name == "set_parent":
                        parent = re.search(r"xdg_toplevel[@#](\d+)", arguments)
                        toplevel["parent"] = live.get(parent.group(1)) if parent else None
                    elif name == "destroy":
                        toplevel["live"] = False
                        del live[number]
                continue
            event = EVENT.search(line)
            if event:
                kind, number, name, arguments = event.groups()
                if kind == "wl_keyboard" and name == "key":
                    code, state = (int(v) for v in arguments.split(",")[2:4])
                    self.keys.append((code, state == 1))
                if kind == "xdg_toplevel" and name == "configure" and number in live:
                    width, height = (int(v) for v in arguments.split(",")[:2])
                    live[number]["configures"].append((width, height))
                    # The states come as an array of 4-byte values; libwayland shows only its
                    # length. The one state a window in the normal state may have is
                    # "activated".
                    length = int(re.search(r"array\[(\d+)\]", arguments).group(1))
                    live[number]["normal"] = length <= 4 and (width, height) != SCREEN

    def titled(self, title, live_only=True):
        return [t for t in self.toplevels if t["title"] == title and (t["live"] or not live_only)]


# --- what the program holds, through the accessibility bus -----------------------------------

class Reader:
    def __init__(self, session):
        self.session = session
        self.Atspi = session.atspi()
        self.Atspi.set_timeout(20000, 60000)
        self.app = None

    def attach(self, pid):
        Atspi = self.Atspi

        def registered():
            desktop = Atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(index)
                if app is not None and app.get_process_id() == pid:
                    return app
            return None
        self.app = self.session.wait_until(registered, "the program on the accessibility bus")
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def descendants(self, accessible):
        for index in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(index)
            if child is not None:
                yield child
                yield from self.descendants(child)

    def find(self, window_name, role, name=None, prefix=None):
        for window in self.descendants_of_app():
            if window.get_name() != window_name:
                continue
            for accessible in self.descendants(window):
                if accessible.get_role() != role:
                    continue
                label = accessible.get_name()
                if (name is not None and label == name) or (prefix and label.startswith(prefix)):
                    return accessible
        return None

    def descendants_of_app(self):
        return [self.app.get_child_at_index(i) for i in range(self.app.get_child_count())]

    def main_state(self):
        """Everything the main window holds: score text, tick, status line, rows, and whether
        Check can be pressed. None while the window cannot be read."""
        Atspi = self.Atspi
        try:
            score = self.find(PROGRAM_NAME, Atspi.Role.TEXT, "Current score:")
            details = self.find(PROGRAM_NAME, Atspi.Role.CHECK_BOX, "Show details")
            status = self.find(PROGRAM_NAME, Atspi.Role.LABEL, prefix="Status:")
            rows = self.find(PROGRAM_NAME, Atspi.Role.LIST, "Ranks ahead")
            check_button = self.find(PROGRAM_NAME, Atspi.Role.PUSH_BUTTON, "Check")
            if None in (score, details, status, rows, check_button):
                return None
            return {
                "score": Atspi.Text.get_text(score, 0, -1),
                "details": details.get_state_set().contains(Atspi.StateType.CHECKED),
                "status": status.get_name(),
                "rows": [rows.get_child_at_index(i).get_name()
                         for i in range(rows.get_child_count())],
                "check enabled": check_button.get_state_set().contains(
                    Atspi.StateType.ENABLED),
            }
        except Exception:  # noqa: BLE001 - an object that went between two calls
            return None


# --- the scenarios ------------------------------------------------------------------------------

class Run:
    def __init__(self, session, binary, steps):
        self.session = session
        self.binary = binary
        self.steps = steps
        self.screen = Screen(session)
        self.reader = Reader(session)
        self.margins = None  # what Qt's title bar adds: (left, top, right, bottom)

    def start(self):
        self.screen.park_pointer()
        process = self.session.start_program([self.binary], WAYLAND_DEBUG="1")
        self.reader.attach(process.pid)
        return process

    def traffic(self):
        return Traffic(self.session.output())

    def save(self, name):
        if self.steps and self.screen.last is not None:
            self.screen.last.save_png(os.path.join(self.steps, name + ".png"))

    def framed(self, client):
        left, top, right, bottom = self.margins
        return (client[0] + left + right, client[1] + top + bottom)

    def wait_main(self, watch_splash=None):
        """From the start to the main window; returns it as first seen."""
        splash = self.screen.wait_one(SPLASH_SIZE, "the splash (a frameless %dx%d window)"
                                      % SPLASH_SIZE)
        say("the splash shows, %dx%d with no frame, %.1f s after the start"
            % (SPLASH_SIZE + (self.session.since_start(),)))
        if watch_splash:
            watch_splash(splash)

        def main_instead(rects):
            return rects[0] if len(rects) == 1 and rects[0].size not in (SPLASH_SIZE,) \
                and self.main_shaped(rects[0]) else None
        main = self.screen.wait_windows(main_instead, "the main window taking the splash's place")
        elapsed = self.session.since_start()
        check(elapsed >= SPLASH_DELAY, "the main window came %.2f s after the start, before "
              "the splash's 5 s" % elapsed)
        main = self.measure_frame(main)
        say("the main window replaces the splash %.1f s after the start, with %s (%r)"
            % (elapsed, self.TITLE_BAR, main))
        shared = self.traffic().shared_titles
        check(not shared, "windows of the program on the screen at once share titles: %r"
              % shared)
        return main

    # Who draws the title bars here.
    TITLE_BAR = "Qt's title bar"

    def main_shaped(self, rect):
        """Whether a window on the screen is the main window in its frame."""
        return rect.width > MAIN_SIZE[0]

    def measure_frame(self, main):
        """Learns what the title bar and border add around a window (self.margins) from the
        main window as first seen; returns the main window as measured."""
        margins = (main.width - MAIN_SIZE[0], main.height - MAIN_SIZE[1])
        check(0 < margins[0] <= 20 and 20 <= margins[1] <= 60,
              "the main window shows as %r: no title bar around its %dx%d" % ((main,)
                                                                              + MAIN_SIZE))
        # Qt's title bar: a 30 px bar on top, the rest of the border shared by the sides.
        side = margins[0] // 2
        self.margins = (side, margins[1] - side, margins[0] - side, side)
        return main

    def client_origin(self, rect):
        return (rect.x + self.margins[0], rect.y + self.margins[1])

    def button_centre(self, rect, index):
        """Centre of a title bar button: 0 close, 1 maximise, 2 minimise."""
        right = rect.x + rect.width - BUTTONS_RIGHT - index * (BUTTON_SIZE + BUTTON_SPACING)
        return (right - BUTTON_SIZE // 2, rect.y + TITLE_HEIGHT // 2)

    def check_button_drawn(self, rect, index, what):
        x, y = self.button_centre(rect, index)
        half = BUTTON_SIZE // 2
        button = self.screen.picture().crop(x - half, y - half, BUTTON_SIZE, BUTTON_SIZE)
        check(button.dark_pixels() > 0, "no %s button is drawn at %r on %r"
              % (what, (x, y), rect))

    def state(self, what):
        return self.session.wait_until(self.reader.main_state, "reading " + what)

    def client_picture(self, picture, size, marks, hidden=()):
        """A window's client area (picture is the whole window), but for what may change on
        its own (hidden, a caret) and where the pointer may be drawn (marks)."""
        left, top = self.margins[0], self.margins[1]
        client = picture.crop(left, top, size[0], size[1])
        for x, y, w, h in list(hidden) + [(x - left, y - top, w, h) for x, y, w, h in marks]:
            x0, y0 = max(0, x), max(0, y)
            x1, y1 = min(client.width, x + w), min(client.height, y + h)
            if x1 > x0 and y1 > y0:
                client = client.without((x0, y0, x1 - x0, y1 - y0))
        return client

    def shows_again(self, rect, picture, what, client=MAIN_SIZE, hidden=(SCORE_BOX,)):
        """Waits until the window is on the screen alone at its own size (client) showing
        what it showed at rect in picture (its client area but for hidden, the score box's
        caret, and where the pointer went); returns where it is and its picture. After an action the program
        and the compositor pass through pictures of their own (a window drawn inactive while
        the compositor handles its shortcut, a frame painted before the focus came back),
        and two of those alike in a row on a busy machine are no sign that the end is
        reached: only the picture the window must come back to is."""
        size = self.framed(client)
        shown = []

        def again():
            rects = self.screen.windows()
            if len(rects) != 1 or rects[0].size != size:
                return None
            now = rects[0]
            now_picture = self.screen.last.crop(now.x, now.y, now.width, now.height)
            shown[:] = [now_picture]
            marks = self.screen.pointer_marks(rect) + self.screen.pointer_marks(now)
            if self.client_picture(now_picture, client, marks, hidden).pixels \
                    != self.client_picture(picture, client, marks, hidden).pixels:
                return None
            return now, now_picture
        try:
            return self.session.wait_until(again, what)
        except Failure:
            if shown and self.steps:
                shown[0].save_png(os.path.join(self.steps, "unlike-before.png"))
                picture.save_png(os.path.join(self.steps, "the-picture-before.png"))
            raise

    # -- run 1 -------------------------------------------------------------------------------

    def check_with_details(self, main):
        self.screen.type_text("100")
        x, y = self.client_origin(main)
        # The check box's tick square is at the left of its area.
        self.screen.click(x + DETAILS_BOX[0] + 8, y + DETAILS_BOX[1] + DETAILS_BOX[3] // 2)
        self.screen.key("alt+c")
        state = self.session.wait_until(
            lambda: (lambda s: s if s and s["status"] == "Status: Knight 1"
                     and len(s["rows"]) == 17 else None)(self.reader.main_state()),
            "the check of 100 with details")
        check(state["score"] == "100" and state["details"] and not state["check enabled"],
              "after the check the main window holds %r" % state)
        check(state["rows"][0].endswith("; Knight 2; 40 pts; 120 flowers"),
              "the first row reads %r" % state["rows"][0])
        # What the program holds is read before it is drawn, and on a busy machine two alike
        # pictures came before the rows were: the pictures compared from here on start from
        # the list drawn with its rows.
        def rows_drawn():
            rects = self.screen.windows()
            if len(rects) != 1:
                return False
            left, top = self.client_origin(rects[0])
            rows = self.screen.last.crop(left + DETAILS_LIST[0], top + DETAILS_LIST[1],
                                         DETAILS_LIST[2], DETAILS_LIST[3])
            return rows.dark_pixels() > 300
        self.session.wait_until(rows_drawn, "the details list drawn with its rows")
        say("a check of 100 with details: %r and 17 rows, Check disabled" % state["status"])
        return state

    def main_traffic(self):
        """What went between the program and weston for its main window (in every surface
        it had), as (requests, configure sizes)."""
        toplevels = self.traffic().titled(PROGRAM_NAME, live_only=False)
        return ([r for t in toplevels for r in t["requests"]],
                [c for t in toplevels for c in t["configures"]])

    def stretch(self, what, act, evidence, before):
        """Tries one way of stretching the main window; it must come through unchanged.
        evidence(requests, configures) tells, from the traffic that followed, that the
        attempt reached weston and what weston made of it."""
        rect, picture = self.screen.settled(self.framed(MAIN_SIZE), "the main window before "
                                            + what)
        windows = len(self.traffic().titled(PROGRAM_NAME, live_only=False))
        requests, configures = (len(part) for part in self.main_traffic())
        self.save("before-" + what.replace(" ", "-"))
        act(rect)

        def reached():
            new_requests, new_configures = self.main_traffic()
            return evidence(new_requests[requests:], new_configures[configures:])
        self.session.wait_until(reached, "%s reaching %s and %s answering"
                                % (what, self.session.wayland, self.session.wayland))

        # In the end weston has the window in the normal state.
        def normal_again():
            live = self.traffic().titled(PROGRAM_NAME)
            return len(live) == 1 and live[0]["normal"]
        self.session.wait_until(normal_again, "the main window in the normal state after "
                                + what)
        check(self.session.process.poll() is None, "the program ended after %s (status %s): %s"
              % (what, self.session.process.returncode, self.session.output()[-600:]))
        after_rect, _ = self.shows_again(
            rect, picture, "the main window, at its own size, showing what it showed before "
            + what)
        self.save("after-" + what.replace(" ", "-"))
        state = self.state("the main window after " + what)
        check(state == before, "the main window holds %r after %s, not %r"
              % (state, what, before))
        remapped = len(self.traffic().titled(PROGRAM_NAME, live_only=False)) - windows
        say("%s: the program runs on, the main window is %dx%d again%s and holds the same"
            % (what, after_rect.width, after_rect.height,
               " (mapped anew)" if remapped else ""))

    def stretches(self, before):
        def maximise_button(rect):
            self.check_button_drawn(rect, 1, "maximise")
            self.screen.click(*self.button_centre(rect, 1))

        def title_double_click(rect):
            self.screen.click(rect.x + rect.width // 3, rect.y + TITLE_HEIGHT // 2, repeat=2)

        def corner_drag(rect):
            corner = (rect.x + rect.width - 2, rect.y + rect.height - 2)
            self.screen.drag(corner, (corner[0] + 120, corner[1] + 90))

        def weston_resize(rect):
            # From a spot where a click does nothing: the outer frame's left margin.
            x, y = self.client_origin(rect)
            self.screen.drag((x + FRAME_MARGIN[0], y + FRAME_MARGIN[1]), (x + 200, y + 160),
                             button=3, holding="super")

        def screen_sized(requests, configures):
            return SCREEN in configures

        def resized(requests, configures):
            # weston's interactive resize proposes sizes of its own, neither none nor the
            # screen's
            return any(size not in ((0, 0), SCREEN) for size in configures)

        self.stretch("a click on the maximise button", maximise_button,
                     lambda requests, configures: "set_maximized" in requests
                     and screen_sized(requests, configures), before)
        # Qt 6.4's title bar does not maximise on a double click: it starts a move, twice.
        self.stretch("a double click on the title bar", title_double_click,
                     lambda requests, configures: requests.count("move") == 2, before)
        self.stretch("weston's maximise shortcut", lambda rect: self.screen.key(
            "super+shift+m"), screen_sized, before)
        self.stretch("weston's full-screen shortcut", lambda rect: self.screen.key(
            "super+shift+f"), screen_sized, before)
        self.stretch("a drag on the corner", corner_drag,
                     lambda requests, configures: "resize" in requests
                     and resized(requests, configures), before)
        self.stretch("weston's resize drag", weston_resize, resized, before)

    def about(self, what):
        self.screen.key("alt+a")
        about = self.screen.wait_one(self.framed(ABOUT_SIZE), "the About window instead of the "
                                     "main window " + what)
        traffic = self.traffic()
        abouts = traffic.titled(ABOUT_NAME)
        check(len(abouts) == 1, "%d About windows are open" % len(abouts))
        # The main window is hidden as About shows: a link to it would hold nothing.
        parent = abouts[0]["parent"]
        check(parent is None, "the About window is tied to the window %r for the compositor"
              % parent["title"] if parent else "")
        say("About replaces the main window %s, as a window of its own (%r)" % (what, about))
        return about

    def run1(self):
        self.start()
        main = self.wait_main()
        self.screen.picture()
        self.save("main")
        before = self.check_with_details(main)
        self.stretches(before)

        self.about("after the check")
        rect, picture = self.screen.settled(self.framed(ABOUT_SIZE), "the About window")
        self.check_button_drawn(rect, 1, "maximise")
        self.screen.click(*self.button_centre(rect, 1))

        def normal_again():
            live = self.traffic().titled(ABOUT_NAME)
            return len(live) == 1 and SCREEN in live[0]["configures"] and live[0]["normal"]
        self.session.wait_until(normal_again, "the About window maximised and back")
        self.shows_again(rect, picture, "the About window at its own size again, as it was "
                         "before its maximise button", client=ABOUT_SIZE, hidden=())
        say("the About window's maximise button: it stays %dx%d as it was" % rect.size)

        self.screen.key("alt+c")
        self.screen.wait_one(self.framed(MAIN_SIZE), "the main window back after Continue")
        state = self.state("the main window after Continue")
        check(state == before, "Continue brings the main window back holding %r, not %r"
              % (state, before))
        say("Continue: the main window comes back as it was")

        self.screen.key("alt+x")
        status = self.session.wait_for_exit("Exit")
        check(status == 0, "Exit ends the program with status %s, not 0" % status)
        self.session.finish_run()
        self.screen.wait_windows(lambda rects: not rects, "the screen empty after Exit")
        say("Exit ends the program with status 0 and leaves no window")

    # -- run 2 -------------------------------------------------------------------------------

    def run2(self):
        self.start()
        self.wait_main()
        before = self.state("the main window")
        about = self.about("from a fresh main window")
        self.check_button_drawn(about, 0, "close")
        self.screen.click(*self.button_centre(about, 0))
        self.screen.wait_one(self.framed(MAIN_SIZE), "the main window back after About was "
                             "closed from its title bar")
        check(self.session.process.poll() is None, "closing About from its title bar ended "
              "the program")
        check(self.state("the main window") == before, "the main window changed")
        say("About closed from its title bar: the main window comes back, as Continue does")

        self.about("again")
        self.screen.key("alt+x")
        status = self.session.wait_for_exit("Exit in the About window")
        check(status == 0, "Exit in the About window ends the program with status %s" % status)
        self.session.finish_run()
        self.screen.wait_windows(lambda rects: not rects, "the screen empty after Exit")
        say("Exit in the About window ends the program, hidden main window and all, status 0")

    # -- run 3 -------------------------------------------------------------------------------

    def run3(self):
        self.start()

        def maximise_splash(splash):
            self.screen.key("super+shift+m")

            def asked():
                toplevels = self.traffic().toplevels
                return any(SCREEN in t["configures"] for t in toplevels)
            self.session.wait_until(asked, "weston maximising the splash")
            self.screen.wait_one(SPLASH_SIZE, "the splash at its own size again")
            say("weston's maximise shortcut on the splash: it stays %dx%d" % SPLASH_SIZE)
        main = self.wait_main(watch_splash=maximise_splash)
        self.check_button_drawn(main, 0, "close")
        self.screen.click(*self.button_centre(main, 0))
        status = self.session.wait_for_exit("closing the main window from its title bar")
        check(status == 0, "closing the main window from its title bar ends the program with "
              "status %s, not 0" % status)
        self.session.finish_run()
        self.screen.wait_windows(lambda rects: not rects, "the screen empty")
        say("the main window closed from its title bar ends the program with status 0")


def missing_packages(compositor, package, plugins):
    """What a run on the compositor needs that this machine lacks, for the line that says the
    test is skipped; plugins is Qt's folder of platform plugins."""
    missing = []
    if shutil.which(compositor) is None:
        missing.append("%s (Debian package %s)" % (compositor, package))
    if not os.path.isdir(plugins) or not any(name.startswith("libqwayland")
                                             for name in os.listdir(plugins)):
        missing.append("Qt's Wayland platform plugin (Debian package qt6-wayland)")
    return missing


def options(parser):
    parser.add_argument("--platform-plugins", required=True,
                        help="Qt's folder of platform plugins")
    parser.add_argument("--steps", help="folder for a picture of each step")


def report_failure(session, run):
    """What a failed run leaves to read: its last picture, what the program said, the
    session's logs."""
    if run is not None:
        run.save("failure")
        print("the program said:\n%s" % session.output()[-30000:], file=sys.stderr)
    session.print_logs()


def run_on_weston(arguments):
    missing = missing_packages("weston", "weston", arguments.platform_plugins)
    if missing:
        raise harness.Skip("not installed: " + ", ".join(missing))
    session = harness.Session(screen=SCREEN, wayland=True, accessibility=True,
                              steps_dir=arguments.steps)
    run = None
    try:
        session.start()
        run = Run(session, arguments.binary, arguments.steps)
        for scenario in (run.run1, run.run2, run.run3):
            scenario()
    except Exception:
        report_failure(session, run)
        raise
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(harness.run_test_script(
        run_on_weston, "Peerwise runs natively on Wayland and no stretch request harms it",
        options=options))
