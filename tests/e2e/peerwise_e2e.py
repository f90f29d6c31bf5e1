#!/usr/bin/python3
"""End-to-end test of Peerwise: the real program in its own X server, driven by real keys
and clicks.

Each run starts a private Xvfb (no window manager), starts the program in it with a pinned
environment and drives it with xdotool. What the program shows is checked through X only:
which windows are mapped and when, their names, sizes, places and hints, and screenshots of
them (taken with ImageMagick's `import`). Widget texts cannot be read through X, so a check is
seen as a change of pixels in the right place.

    python3 tests/e2e/peerwise_e2e.py --binary build/windows/peerwise --screenshots docs

writes docs/splash.png, docs/main.png and docs/about.png (the README's pictures); --steps DIR
also keeps the screenshot of every step for a human to look at. Standard library only.
"""

import argparse
import ctypes
import ctypes.util
import os
import random
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import zlib

PROGRAM_NAME = "Peerwise v2.1"
ABOUT_NAME = "About " + PROGRAM_NAME
VERSION_LINE = PROGRAM_NAME + " 1.00"

SCREEN_SIZE = (1024, 768)
SPLASH_SIZE = (278, 104)
MAIN_SIZE = (281, 293)
ABOUT_SIZE = (338, 108)

SPLASH_SECONDS = 5.0  # the main window may not show sooner than this after start
SPLASH_GONE_WITHIN = 1.0  # the splash closes in the same step that shows the main window
# The splash's five seconds run from when it loads, a little before it is seen; from when it
# is seen to the main window may look a little shorter, never this much.
SPLASH_SEEN_AT_LEAST = 4.5
POLL = 0.01  # seconds between two looks at the window list while timing

# Places in the main window's client area, in pixels: the status label sits in the inner
# frame, which sits in the outer frame.
INNER_FRAME = (8 + 8, 8 + 16)
STATUS_LABEL = (INNER_FRAME[0] + 128, INNER_FRAME[1] + 56, 97, 17)
DETAILS_BOX = (INNER_FRAME[0] + 16, INNER_FRAME[1] + 48, 89, 25)
DETAILS_LIST = (8, 128, 265, 86)
LIST_INSIDE = (DETAILS_LIST[0] + 3, DETAILS_LIST[1] + 3, 259, 80)  # within the list's border
CHECK_BUTTON = (16, 224, 121, 25)
SCORE_BOX = (INNER_FRAME[0] + 136, INNER_FRAME[1] + 16, 97, 25)  # where the caret blinks

ACCEPTED_SCORE = "800"  # "Status: Viscount 3", the widest status line, and nine rows
REFUSED_SCORE = "abc"


class Failure(Exception):
    """A behaviour of the program that is not what it should be."""


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- X, straight through libX11 -------------------------------------------------------------

Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", Window),
        ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
        ("window", Window), ("message_type", Atom),
        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


IS_VIEWABLE = 2
CLIENT_MESSAGE = 33

_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def _load_xlib():
    lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    lib.XDefaultRootWindow.restype = Window
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XQueryTree.argtypes = [
        ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
        ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
    lib.XFree.argtypes = [ctypes.c_void_p]
    lib.XGetWindowAttributes.argtypes = [
        ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
    lib.XInternAtom.restype = Atom
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XGetAtomName.restype = ctypes.c_void_p
    lib.XGetAtomName.argtypes = [ctypes.c_void_p, Atom]
    lib.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
        ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    lib.XSendEvent.argtypes = [
        ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    lib.XGetInputFocus.argtypes = [
        ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]
    lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    lib.XSetErrorHandler.restype = ctypes.c_void_p
    lib.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
    return lib


class TopWindow:
    """What X tells of one top-level window at one moment."""

    def __init__(self, wid, x, y, width, height, mapped):
        self.id = wid
        self.x, self.y, self.width, self.height = x, y, width, height
        self.mapped = mapped
        self.name = ""
        self.types = []
        self.transient_for = 0

    @property
    def size(self):
        return (self.width, self.height)

    @property
    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    def __repr__(self):
        return "0x%x %r %dx%d+%d+%d %s" % (self.id, self.name, self.width, self.height,
                                           self.x, self.y, "/".join(self.types))


class XServer:
    """A client connection to the test's X server for looking at windows and closing them
    the way a window manager's close button does."""

    def __init__(self, display):
        self.lib = _load_xlib()
        # A window may vanish between listing it and asking about it; that is no error here.
        self._on_error = _ERROR_HANDLER(lambda _display, _event: 0)
        self.lib.XSetErrorHandler(self._on_error)
        self.dpy = self.lib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Failure("cannot connect to the test's X server %s" % display)
        self.root = self.lib.XDefaultRootWindow(self.dpy)
        self._atoms = {}

    def close(self):
        if self.dpy:
            self.lib.XCloseDisplay(self.dpy)
            self.dpy = None

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.lib.XInternAtom(self.dpy, name.encode(), 0)
        return self._atoms[name]

    def atom_name(self, atom):
        pointer = self.lib.XGetAtomName(self.dpy, atom)
        if not pointer:
            return ""
        name = ctypes.string_at(pointer).decode("latin-1")
        self.lib.XFree(pointer)
        return name

    def property(self, wid, name):
        """Returns (format, raw items) of a window property, or (0, None) if it is not set.
        Format-32 items come as C longs, as Xlib hands them out."""
        actual_type, actual_format = Atom(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.lib.XGetWindowProperty(
            self.dpy, wid, self.atom(name), 0, 4096, 0, 0, ctypes.byref(actual_type),
            ctypes.byref(actual_format), ctypes.byref(count), ctypes.byref(after),
            ctypes.byref(data))
        if status != 0 or not data.value:
            return 0, None
        try:
            if actual_format.value == 8:
                return 8, ctypes.string_at(data.value, count.value)
            if actual_format.value == 32:
                array = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))
                return 32, [array[i] for i in range(count.value)]
            return actual_format.value, None
        finally:
            self.lib.XFree(data)

    def _text(self, wid):
        for name in ("_NET_WM_NAME", "WM_NAME"):
            fmt, value = self.property(wid, name)
            if fmt == 8:
                return value.decode("utf-8", "replace")
        return ""

    def top_windows(self, mapped_only=True):
        """The root's children, freshly asked; with mapped_only, just those on screen."""
        self.lib.XSync(self.dpy, 0)
        root, parent = Window(), Window()
        children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            self.lib.XFree(children)
        found = []
        for wid in ids:
            attributes = XWindowAttributes()
            if not self.lib.XGetWindowAttributes(self.dpy, wid, ctypes.byref(attributes)):
                continue  # gone meanwhile
            mapped = attributes.map_state == IS_VIEWABLE
            if mapped_only and not mapped:
                continue
            window = TopWindow(wid, attributes.x, attributes.y, attributes.width,
                               attributes.height, mapped)
            window.name = self._text(wid)
            fmt, types = self.property(wid, "_NET_WM_WINDOW_TYPE")
            window.types = [self.atom_name(t) for t in types] if fmt == 32 else []
            fmt, transient = self.property(wid, "WM_TRANSIENT_FOR")
            window.transient_for = transient[0] if fmt == 32 and transient else 0
            found.append(window)
        return found

    def focus(self):
        """The window that has the keyboard focus (0 for none, 1 for the pointer's)."""
        window, revert = Window(), ctypes.c_int()
        self.lib.XGetInputFocus(self.dpy, ctypes.byref(window), ctypes.byref(revert))
        return window.value

    def motif_hints(self, wid):
        """(functions, decorations) asked of the window manager, or None."""
        fmt, value = self.property(wid, "_MOTIF_WM_HINTS")
        if fmt != 32 or len(value) < 3:
            return None
        flags, functions, decorations = value[0], value[1], value[2]
        return (functions if flags & 1 else None, decorations if flags & 2 else None)

    def size_hints(self, wid):
        """((min w, min h), (max w, max h)) of WM_NORMAL_HINTS; None where not given."""
        fmt, value = self.property(wid, "WM_NORMAL_HINTS")
        if fmt != 32 or len(value) < 9:
            return None, None
        flags = value[0]
        minimum = (value[5], value[6]) if flags & 16 else None
        maximum = (value[7], value[8]) if flags & 32 else None
        return minimum, maximum

    def request_close(self, wid):
        """What a frame's close button does: a WM_DELETE_WINDOW message to the window."""
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.send_event = 1
        event.xclient.display = self.dpy
        event.xclient.window = wid
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[0] = self.atom("WM_DELETE_WINDOW")
        event.xclient.data[1] = 0  # CurrentTime
        check(self.lib.XSendEvent(self.dpy, wid, 0, 0, ctypes.byref(event)) != 0,
              "could not send WM_DELETE_WINDOW to window 0x%x" % wid)
        self.lib.XSync(self.dpy, 0)


def display_reachable(display):
    lib = _load_xlib()
    dpy = lib.XOpenDisplay(display.encode())
    if dpy:
        lib.XCloseDisplay(dpy)
    return bool(dpy)


# --- pictures -------------------------------------------------------------------------------

class Image:
    """An RGB picture: width, height and rows of bytes."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @property
    def size(self):
        return (self.width, self.height)

    def crop(self, left, top, width, height):
        check(left + width <= self.width and top + height <= self.height,
              "region %r lies outside the %dx%d picture" % ((left, top, width, height),
                                                            self.width, self.height))
        rows = []
        for y in range(top, top + height):
            start = (y * self.width + left) * 3
            rows.append(self.pixels[start:start + width * 3])
        return Image(width, height, b"".join(rows))

    def without(self, region):
        """A copy with the region painted black, for comparing what lies around it."""
        left, top, width, height = region
        pixels = bytearray(self.pixels)
        for y in range(top, min(top + height, self.height)):
            start = (y * self.width + left) * 3
            pixels[start:start + width * 3] = bytes(width * 3)
        return Image(self.width, self.height, bytes(pixels))

    def colours(self):
        return {self.pixels[i:i + 3] for i in range(0, len(self.pixels), 3)}

    def is_blank_white(self):
        return self.colours() == {b"\xff\xff\xff"}

    def dark_pixels(self):
        return sum(1 for i in range(0, len(self.pixels), 3)
                   if sum(self.pixels[i:i + 3]) < 3 * 128)

    def save_png(self, path):
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        stride = self.width * 3
        raw = b"".join(b"\x00" + self.pixels[y * stride:(y + 1) * stride]
                       for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def read_ppm(data):
    """Parses the binary PPM (P6) that `import` writes."""
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position) + 1
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    position += 1  # the single blank after the maximum value
    check(fields[0] == b"P6", "import did not write a P6 picture")
    width, height, maximum = int(fields[1]), int(fields[2]), int(fields[3])
    check(maximum == 255, "import wrote %d levels a channel, not 255" % maximum)
    pixels = data[position:position + width * height * 3]
    check(len(pixels) == width * height * 3, "import wrote a short picture")
    return Image(width, height, pixels)


# --- the test's own X server and the program ------------------------------------------------

class Session:
    """A private Xvfb and a pinned environment; the program started in it, one run at a time."""

    def __init__(self, binary, steps_dir):
        self.binary = binary
        self.steps_dir = steps_dir
        self.work = tempfile.mkdtemp(prefix="peerwise-e2e-")
        self.runtime_dir = os.path.join(self.work, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        self.xvfb = None
        self.x = None
        self.display = None
        self.process = None
        self.started_at = None
        self.output_path = None
        self.runs = 0

    # The X server.
    def start_xvfb(self):
        reader, writer = os.pipe()
        log = open(os.path.join(self.work, "xvfb.log"), "wb")
        try:
            # -displayfd: the server takes a free display number and tells it once it is
            # ready, so parallel tests never meet on one display.
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(writer), "-screen", "0",
                 "%dx%dx24" % SCREEN_SIZE, "-nolisten", "tcp"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(writer,))
        except FileNotFoundError:
            raise Failure("Xvfb is not installed (Debian package xvfb)")
        finally:
            os.close(writer)
            log.close()
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            ready, _, _ = select.select([reader], [], [], max(remaining, 0))
            chunk = os.read(reader, 64) if ready else b""
            if not chunk:
                os.close(reader)
                raise Failure("Xvfb did not report its display number:\n"
                              + self._tail(os.path.join(self.work, "xvfb.log")))
            number += chunk
        os.close(reader)
        self.display = ":" + number.decode().strip()
        self.x = XServer(self.display)
        width, height = self._root_size()
        check((width, height) == SCREEN_SIZE,
              "the test screen is %dx%d, not %dx%d" % ((width, height) + SCREEN_SIZE))

    def _root_size(self):
        attributes = XWindowAttributes()
        self.x.lib.XGetWindowAttributes(self.x.dpy, self.x.root, ctypes.byref(attributes))
        return attributes.width, attributes.height

    def environment(self, display=None):
        """Only what the program needs: no desktop session, a private runtime folder, en_US."""
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.work,
            "LANG": "en_US.UTF-8",
            "XDG_RUNTIME_DIR": self.runtime_dir,
        }
        # The sanitizer build's settings go through, so a report fails the run.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        if display is not None:
            env["DISPLAY"] = display
        return env

    def xdotool(self, *arguments):
        env = dict(self.environment(self.display))
        try:
            done = subprocess.run(["xdotool"] + [str(a) for a in arguments], env=env,
                                  capture_output=True, timeout=30)
        except FileNotFoundError:
            raise Failure("xdotool is not installed (Debian package xdotool)")
        check(done.returncode == 0, "xdotool %s failed: %s"
              % (" ".join(map(str, arguments)), done.stderr.decode(errors="replace").strip()))
        return done.stdout.decode().strip()

    def focus(self, window):
        # No window manager: nothing gives a new window the keyboard but us.
        self.xdotool("windowfocus", "--sync", window.id)

    # Keys go where the keyboard focus is; each sending makes sure that is the window meant.
    def key(self, window, *keys):
        self.focus(window)
        self.xdotool("key", "--clearmodifiers", *keys)

    def type_text(self, window, text):
        self.focus(window)
        self.xdotool("type", "--delay", "40", text)

    def click(self, window, region):
        left, top, width, height = region
        self.xdotool("mousemove", "--window", window.id, left + width // 2, top + height // 2)
        self.xdotool("click", "1")

    def capture(self, window):
        try:
            done = subprocess.run(
                ["import", "-silent", "-window", str(window.id), "-depth", "8", "ppm:-"],
                env=self.environment(self.display), capture_output=True, timeout=60)
        except FileNotFoundError:
            raise Failure("import is not installed (Debian package imagemagick)")
        check(done.returncode == 0, "import of window 0x%x failed: %s"
              % (window.id, done.stderr.decode(errors="replace").strip()))
        image = read_ppm(done.stdout)
        check(image.size == window.size, "the screenshot of %r is %dx%d, not the window's size"
              % ((window,) + image.size))
        return image

    def capture_settled(self, window, ready=lambda image: True, what="the window",
                        timeout=30, blinking=None):
        """A screenshot once painting is over: two in a row alike (but for the blinking
        region, where a caret may come and go) and `ready` true."""
        deadline = time.monotonic() + timeout
        previous = None
        while True:
            image = self.capture(window)
            steady = image.without(blinking) if blinking else image
            if previous is not None and steady.pixels == previous.pixels and ready(image):
                return image
            if time.monotonic() > deadline:
                self.save_step(image, "unsettled")
                raise Failure("%s did not reach the expected picture within %d s "
                              "(last screenshot kept as unsettled.png)" % (what, timeout))
            previous = steady
            time.sleep(0.15)

    def keep_evidence(self, label):
        """After a failure: what has the keyboard, and a picture of every mapped window."""
        lines = ["keyboard focus on 0x%x" % self.x.focus()]
        for window in self.windows():
            name = "failure-%s-0x%x" % (label, window.id)
            try:
                self.save_step(self.capture(window), name)
                lines.append("%r: %s.png" % (window, name) if self.steps_dir else repr(window))
            except Failure as failure:
                lines.append("%r: no picture (%s)" % (window, failure))
        return lines

    def save_step(self, image, name):
        if self.steps_dir:
            image.save_png(os.path.join(self.steps_dir, "%s.png" % name))

    # The program.
    def start_program(self):
        check(self.process is None, "the previous run is still going")
        self.runs += 1
        self.output_path = os.path.join(self.work, "run%d.log" % self.runs)
        output = open(self.output_path, "wb")
        self.started_at = time.monotonic()
        self.process = subprocess.Popen([self.binary], env=self.environment(self.display),
                                        stdin=subprocess.DEVNULL, stdout=output, stderr=output)
        output.close()

    def output(self):
        if not self.output_path or not os.path.exists(self.output_path):
            return ""
        with open(self.output_path, "rb") as log:
            return log.read().decode(errors="replace")

    def since_start(self):
        return time.monotonic() - self.started_at

    def windows(self):
        return self.x.top_windows()

    def wait_for(self, predicate, what, timeout=20):
        """Polls the mapped windows until predicate(windows) gives something true."""
        deadline = time.monotonic() + timeout
        while True:
            windows = self.windows()
            result = predicate(windows)
            if result:
                return result
            if self.process is not None and self.process.poll() is not None:
                raise Failure("the program ended (status %s) while waiting for %s; windows: %r"
                              % (self.process.returncode, what, windows))
            if time.monotonic() > deadline:
                raise Failure("%s did not happen within %d s; mapped windows: %r"
                              % (what, timeout, windows))
            time.sleep(POLL)

    def wait_for_exit(self, what, timeout=30):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs %d s after %s; mapped windows: %r"
                          % (timeout, what, self.windows()))

    def stop_program(self):
        """Ends the run, whatever state it is in; returns the exit status."""
        if self.process is None:
            return None
        if self.process.poll() is None:
            self.process.kill()
        status = self.process.wait()
        self.process = None
        return status

    def finish_run(self):
        """Called when a run must have ended by itself: no window may be left behind."""
        status = self.process.returncode
        self.process = None
        # The server drops a client's windows when it notices the client has gone.
        deadline = time.monotonic() + 10
        while self.x.top_windows(mapped_only=False) and time.monotonic() < deadline:
            time.sleep(POLL)
        leftovers = self.x.top_windows(mapped_only=False)
        check(not leftovers, "windows left after the program ended: %r" % leftovers)
        return status

    def stop(self):
        self.stop_program()
        if self.x:
            self.x.close()
            self.x = None
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    @staticmethod
    def _tail(path):
        try:
            with open(path, "rb") as log:
                return log.read()[-2000:].decode(errors="replace")
        except OSError:
            return ""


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

def watch_start(session, poke_splash=False, splash=None, splash_seen=None):
    """From the program's start to the main window: returns (splash, main), both as first
    seen. The poll is fine-grained so that the 5 s are measured, not guessed. A splash
    already seen may be passed in with the time it was seen."""
    poked = False
    deadline = 40
    while True:
        windows = session.windows()
        elapsed = session.since_start()
        main = find(windows, is_main)
        if main:
            break
        if splash is None:
            splash = find(windows, is_splash)
            if splash:
                splash_seen = elapsed
        if poke_splash and splash and not poked and elapsed > 1.0:
            # Clicks and keys on the splash change nothing and do not shorten the wait.
            session.click(splash, (0, 0) + SPLASH_SIZE)
            session.key(splash, "Return")
            session.key(splash, "Escape")
            session.key(splash, "space")
            poked = True
        check(session.process.poll() is None,
              "the program ended during the splash with status %s"
              % session.process.returncode)
        check(elapsed < deadline, "no main window %d s after start; mapped: %s"
              % (deadline, describe(windows)))
        time.sleep(POLL)

    check(splash is not None, "the main window came without a splash before it")
    check(elapsed >= SPLASH_SECONDS,
          "the main window showed %.3f s after start, sooner than %.1f s"
          % (elapsed, SPLASH_SECONDS))
    check(elapsed - splash_seen >= SPLASH_SEEN_AT_LEAST,
          "the main window came %.3f s after the splash was seen; the splash stays %.1f s"
          % (elapsed - splash_seen, SPLASH_SECONDS))
    check(elapsed - splash_seen < SPLASH_SECONDS + 10,
          "the main window came %.1f s after the splash, far later than %.1f s"
          % (elapsed - splash_seen, SPLASH_SECONDS))
    print("  splash seen at %.3f s, main window at %.3f s after start"
          % (splash_seen, elapsed))
    if poke_splash:
        check(poked, "the splash was never on screen long enough to be clicked")

    session.wait_for(lambda ws: not any(is_splash(w) for w in ws),
                     "the splash closing after the main window showed",
                     timeout=SPLASH_GONE_WITHIN + 30)
    lag = session.since_start() - elapsed
    check(lag <= SPLASH_GONE_WITHIN, "the splash stayed %.3f s after the main window showed"
          % lag)
    return splash, main


def check_splash(session, splash):
    check(splash.size == SPLASH_SIZE, "the splash is %dx%d, not %dx%d"
          % (splash.size + SPLASH_SIZE))
    check("_NET_WM_WINDOW_TYPE_SPLASH" in splash.types,
          "the splash is not marked as a splash window: %r" % splash.types)
    check_centred(splash, (SCREEN_SIZE[0] / 2, SCREEN_SIZE[1] / 2), "the splash")
    # A splash window gets no frame from a window manager; it may say so twice.
    hints = session.x.motif_hints(splash.id)
    check(hints is None or not hints[1],
          "the splash asks for frame decorations (_MOTIF_WM_HINTS %r); it has none" % (hints,))


def check_main_window(session, main):
    check(main.size == MAIN_SIZE, "the main window is %dx%d, not %dx%d" % (main.size + MAIN_SIZE))
    check_centred(main, (SCREEN_SIZE[0] / 2, SCREEN_SIZE[1] / 2), "the main window")
    check_fixed_frame(session, main, "the main window")


def list_is_blank(image):
    return image.crop(*LIST_INSIDE).is_blank_white()


def capture_main(session, main, ready=lambda image: True, what="the main window"):
    return session.capture_settled(main, ready, what=what, blinking=SCORE_BOX)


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
    splash = session.wait_for(lambda ws: find(ws, is_splash), "the splash window", timeout=30)
    splash_seen = session.since_start()
    check_splash(session, splash)
    banner = session.capture_settled(splash, lambda image: len(image.colours()) > 16,
                                     what="the splash", timeout=4)
    banner.save_png(os.path.join(screenshots, "splash.png"))
    session.save_step(banner, "01-splash")

    # The hand-over, timed.
    _, main = watch_start(session, splash=splash, splash_seen=splash_seen)
    check_main_window(session, main)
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
    checked = capture_main(
        session, main, lambda image: image.crop(*STATUS_LABEL).pixels != status_at_start.pixels,
        what="the status label after checking %s" % ACCEPTED_SCORE)
    session.save_step(checked, "05-main-checked")
    check(checked.crop(*STATUS_LABEL).dark_pixels() > status_at_start.dark_pixels(),
          "the status line after a check is not longer than \"Status:\"")
    check(list_is_blank(checked),
          "the details list is not empty after a check without details")
    check(checked.crop(*CHECK_BUTTON).pixels == start.crop(*CHECK_BUTTON).pixels,
          "the Check button changed after a check without details")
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
    returned = capture_main(session, back, what="the main window after Continue")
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
    returned = capture_main(session, back, what="the main window after closing About")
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
    """Closing the main window from its frame does what Exit does."""
    session.start_program()
    _, main = watch_start(session)
    session.x.request_close(main.id)
    status = session.wait_for_exit("closing the main window from its frame")
    check(status == 0, "closing the main window ended the program with status %d" % status)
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", required=True, help="the peerwise program to test")
    parser.add_argument("--screenshots", required=True,
                        help="folder for splash.png, main.png and about.png")
    parser.add_argument("--steps", help="folder for a screenshot of every step")
    arguments = parser.parse_args()

    binary = os.path.abspath(arguments.binary)
    if not os.access(binary, os.X_OK):
        print("FAIL: %s is not an executable program" % binary)
        return 1
    os.makedirs(arguments.screenshots, exist_ok=True)
    if arguments.steps:
        os.makedirs(arguments.steps, exist_ok=True)

    # CTest ends a test that runs too long with SIGTERM: still clean up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))

    scenarios = [
        ("command line and no display", scenario_command_line),
        ("splash, checks, About twice, Exit", lambda s: scenario_main(s, arguments.screenshots)),
        ("splash pokes, About, Exit in About", scenario_about_exit),
        ("closing the main window from its frame", scenario_close_main_from_frame),
    ]
    failures = 0
    session = Session(binary, arguments.steps)
    try:
        session.start_xvfb()
        print("Xvfb on display %s" % session.display)
        for name, scenario in scenarios:
            began = time.monotonic()
            print("- %s" % name)
            try:
                scenario(session)
                print("  passed in %.1f s" % (time.monotonic() - began))
            except Failure as failure:
                failures += 1
                print("  FAIL: %s" % failure)
                if session.x:
                    for line in session.keep_evidence(str(failures)):
                        print("  " + line)
                output = session.output() if session.process else ""
                status = session.stop_program()
                if status is not None:
                    print("  (the program was stopped; exit status %s)" % status)
                if output.strip():
                    print("  program output:\n" + "\n".join("    " + line
                                                           for line in output.splitlines()))
            finally:
                session.stop_program()
    except Failure as failure:
        failures += 1
        print("FAIL: %s" % failure)
    except Exception:  # a fault of the test itself still fails loudly and cleans up
        failures += 1
        traceback.print_exc()
    finally:
        session.stop()
    if failures:
        print("FAILED: %d of %d scenarios" % (failures, len(scenarios)))
    else:
        print("PASSED: all %d scenarios" % len(scenarios))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
