"""One harness for every test that runs the real Peerwise program.

A Session brings up, in a temporary folder nothing else uses:
- a private X server (Xvfb; the server picks a free display number, so parallel runs never
  meet), with an optional window manager (openbox) on it;
- a private session D-Bus, so nothing can auto-launch a bus (and its window) on the display,
  and, when asked, the AT-SPI accessibility bus on it;
- optionally a Wayland compositor (weston, GNOME's mutter or KDE's kwin_wayland) nested in
  that X server, so that the program runs as a Wayland client while real key presses and
  clicks still reach it through X;
- the program itself, with a pinned environment: nothing of the caller's desktop leaks in.

Tests judge only the program's own windows: those whose _NET_WM_PID is the program's (under a
window manager, the clients inside its frames). Waits are for events, with generous deadlines:
the session wakes on every X event and on the program's exit, never on a fixed sleep.

stop() ends every process the session started, and everything they started, whatever
happened before. Standard library only, but for the accessibility client (python3-gi).
"""

import ctypes
import ctypes.util
import json
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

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
    lib.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
    lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    lib.XPending.argtypes = [ctypes.c_void_p]
    lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    lib.XTranslateCoordinates.argtypes = [
        ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(Window)]
    return lib


class TopWindow:
    """What X tells of one top-level window at one moment."""

    def __init__(self, wid, x, y, width, height, mapped):
        self.id = wid
        self.x, self.y, self.width, self.height = x, y, width, height
        self.mapped = mapped
        self.pid = 0
        # (left, right, top, bottom) a window manager's frame adds; zeros without one.
        self.frame_extents = (0, 0, 0, 0)
        self.name = ""
        self.types = []
        self.transient_for = 0

    @property
    def size(self):
        return (self.width, self.height)

    @property
    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    @property
    def frame(self):
        """(x, y, width, height) of the window with its frame, on the root."""
        left, right, top, bottom = self.frame_extents
        return (self.x - left, self.y - top, self.width + left + right,
                self.height + top + bottom)

    @property
    def frame_centre(self):
        x, y, width, height = self.frame
        return (x + width / 2, y + height / 2)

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
        # Windows coming and going and the root's properties changing wake wait_event().
        substructure_notify, property_change = 1 << 19, 1 << 22
        self.lib.XSelectInput(self.dpy, self.root, substructure_notify | property_change)
        self.lib.XFlush(self.dpy)
        self.fd = self.lib.XConnectionNumber(self.dpy)

    def wait_event(self, timeout):
        """Blocks until the server reports something or timeout seconds pass."""
        if not self.lib.XPending(self.dpy):
            select.select([self.fd], [], [], max(0.0, timeout))
        event = XEvent()
        while self.lib.XPending(self.dpy):
            self.lib.XNextEvent(self.dpy, ctypes.byref(event))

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

    def property(self, wid, name, length=4096):
        """Returns (format, raw items) of a window property, or (0, None) if it is not set;
        at most length items of 32 bits (a window icon needs more than the default).
        Format-32 items come as C longs, as Xlib hands them out."""
        actual_type, actual_format = Atom(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.lib.XGetWindowProperty(
            self.dpy, wid, self.atom(name), 0, length, 0, 0, ctypes.byref(actual_type),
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

    def name(self, wid):
        """A window's title, whoever made it."""
        return self._text(wid)

    def _text(self, wid):
        for name in ("_NET_WM_NAME", "WM_NAME"):
            fmt, value = self.property(wid, name)
            if fmt == 8:
                return value.decode("utf-8", "replace")
        return ""

    def children(self, wid):
        root, parent = Window(), Window()
        children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.dpy, wid, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            self.lib.XFree(children)
        return ids

    def pid_of(self, wid):
        fmt, value = self.property(wid, "_NET_WM_PID")
        return value[0] if fmt == 32 and value else 0

    def describe_window(self, wid, attributes):
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        self.lib.XTranslateCoordinates(self.dpy, wid, self.root, 0, 0, ctypes.byref(x),
                                       ctypes.byref(y), ctypes.byref(child))
        window = TopWindow(wid, x.value, y.value, attributes.width, attributes.height,
                           attributes.map_state == IS_VIEWABLE)
        window.pid = self.pid_of(wid)
        window.name = self._text(wid)
        fmt, types = self.property(wid, "_NET_WM_WINDOW_TYPE")
        window.types = [self.atom_name(t) for t in types] if fmt == 32 else []
        fmt, transient = self.property(wid, "WM_TRANSIENT_FOR")
        window.transient_for = transient[0] if fmt == 32 and transient else 0
        fmt, extents = self.property(wid, "_NET_FRAME_EXTENTS")
        if fmt == 32 and len(extents) == 4:
            window.frame_extents = tuple(extents)
        return window

    def top_windows(self, mapped_only=True, pid=None):
        """The clients' top-level windows, freshly asked: the root's children, or under a
        window manager the clients inside its frames. With mapped_only, just those on screen;
        with pid, just those of that process (_NET_WM_PID)."""
        self.lib.XSync(self.dpy, 0)
        found = []
        # A client is a root child, or under a window manager lies inside its frame, at most
        # two levels down; it carries WM_STATE (set by the manager) or _NET_WM_PID (set by
        # the toolkit). Override-redirect windows on the root count as clients too.
        level = [(wid, 0) for wid in self.children(self.root)]
        while level:
            wid, depth = level.pop(0)
            attributes = XWindowAttributes()
            if not self.lib.XGetWindowAttributes(self.dpy, wid, ctypes.byref(attributes)):
                continue  # gone meanwhile
            is_client = (self.property(wid, "WM_STATE")[0] or self.pid_of(wid)
                         or (depth == 0 and attributes.override_redirect))
            if not is_client:
                if depth < 2:
                    level.extend((child, depth + 1) for child in self.children(wid))
                continue
            window = self.describe_window(wid, attributes)
            # Gone while it was being read: what was read may be half of it (a name and no
            # type, say), so it is left out, as it would be had it gone a moment sooner.
            if not self.lib.XGetWindowAttributes(self.dpy, wid, ctypes.byref(attributes)):
                continue
            if mapped_only and not window.mapped:
                continue
            if pid is not None and window.pid != pid:
                continue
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

    def request_state(self, wid, add, *states):
        """What a frame's maximise button or a desktop's shortcut does: asks the window
        manager (or, without one, the client) to add or remove _NET_WM_STATE_<state>s."""
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.send_event = 1
        event.xclient.display = self.dpy
        event.xclient.window = wid
        event.xclient.message_type = self.atom("_NET_WM_STATE")
        event.xclient.format = 32
        event.xclient.data[0] = 1 if add else 0
        for index, state in enumerate(states[:2]):
            event.xclient.data[1 + index] = self.atom("_NET_WM_STATE_" + state)
        event.xclient.data[3] = 1  # a normal application asks
        substructure = (1 << 19) | (1 << 20)
        check(self.lib.XSendEvent(self.dpy, self.root, 0, substructure, ctypes.byref(event)) != 0,
              "could not send _NET_WM_STATE for window 0x%x" % wid)
        self.lib.XSync(self.dpy, 0)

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

    def dark_columns(self):
        """The leftmost and the rightmost column with a dark pixel; None where there is none."""
        columns = [x for x in range(self.width) for y in range(self.height)
                   if sum(self.pixels[(y * self.width + x) * 3:(y * self.width + x) * 3 + 3])
                   < 3 * 128]
        return (min(columns), max(columns)) if columns else None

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




# --- the session ---------------------------------------------------------------------------

# The colour weston fills its screen with where no window is.
WESTON_BACKGROUND = (0x20, 0x40, 0x60)
# The size of the pointer's pictures, weston's and its clients' alike, in pixels.
POINTER_SIZE = 24
# The Wayland compositors a session can nest in its X server, with their Debian packages.
COMPOSITORS = {"weston": "weston", "mutter": "mutter", "kwin": "kwin-wayland"}


class SetupError(Failure):
    """The private desktop could not be brought up (not a fault of the program)."""


class CompositorUnavailable(SetupError):
    """The Wayland compositor asked for ended before it was up: it cannot run here."""


def _read_line(fd, deadline, what):
    """Reads one line from a pipe, waiting at most until deadline (time.monotonic())."""
    data = b""
    while not data.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise SetupError("%s did not answer in time" % what)
        ready, _, _ = select.select([fd], [], [], remaining)
        if not ready:
            continue
        chunk = os.read(fd, 4096)
        if not chunk:
            raise SetupError("%s ended before answering" % what)
        data += chunk
    return data.decode().strip()


def _needs(program, package):
    if shutil.which(program) is None and not os.access(program, os.X_OK):
        raise SetupError("%s is missing (Debian package %s)" % (program, package))


class Session:
    """A private desktop, and the program run in it one run at a time.

    screen: the X screen's size. window_manager: None or "openbox". accessibility: bring up
    the AT-SPI bus and turn the program's bridge on. wayland: run the program as a Wayland
    client of a compositor nested in the X server, one of COMPOSITORS (True: weston). env:
    more variables for the program (a theme, a scale factor)."""

    # Generous: under AddressSanitizer on a loaded two-core machine everything starts slowly.
    START_TIMEOUT = 90.0
    WAIT_TIMEOUT = 60.0

    def __init__(self, screen=(1024, 768), window_manager=None, accessibility=False,
                 wayland=False, env=None, steps_dir=None):
        self.screen = screen
        self.window_manager = window_manager
        self.accessibility = accessibility
        if wayland is True:
            wayland = "weston"
        if wayland and wayland not in COMPOSITORS:
            raise ValueError("unknown Wayland compositor %r" % wayland)
        # The compositor's name, or None for an X11 session.
        self.wayland = wayland or None
        self.compositor = None  # its process
        self._scripts = 0  # run in kwin so far
        self.extra_env = dict(env or {})
        self.steps_dir = steps_dir
        self.folder = None
        self.env = None
        self.display = None
        self.bus_address = None
        self.wayland_display = None
        self.x = None
        self.process = None
        self.started_at = None
        self.output_path = None
        self.runs = 0
        self._helpers = []  # (name, Popen), in start order
        self._marker = None
        self._atspi = None

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    # -- bringing it up ---------------------------------------------------------------------

    def start(self):
        self.folder = tempfile.mkdtemp(prefix="peerwise-session-")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        # Every process of this session carries this marker in its environment, so stop()
        # finds the ones started indirectly (the accessibility registry, say) too.
        self._marker = os.path.basename(self.folder)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "XDG_CACHE_HOME": os.path.join(self.folder, "cache"),
            "XDG_DATA_HOME": os.path.join(self.folder, "data"),
            "LANG": "en_US.UTF-8",
            # Keep any setting a helper makes in memory, out of the user's dconf.
            "GSETTINGS_BACKEND": "memory",
            "PEERWISE_TEST_SESSION": self._marker,
        }
        # The sanitizer build's settings reach the program through the environment.
        for name, value in os.environ.items():
            if name.endswith("SAN_OPTIONS") or name == "TMPDIR":
                self.env[name] = value
        try:
            self._start_xvfb()
            self._start_session_bus()
            if self.accessibility:
                self._start_accessibility_bus()
            if self.window_manager:
                self._start_window_manager()
            if self.wayland:
                self._start_compositor()
        except BaseException:
            self.print_logs()
            self.stop()
            raise
        return self

    def _spawn(self, name, argv, stdout=None, env=None, **kwargs):
        """Starts a helper in its own process group; what it says goes to its log file."""
        log = open(os.path.join(self.folder, "%s.log" % name), "ab")
        try:
            process = subprocess.Popen(argv, env=env or self.env, start_new_session=True,
                                       stdin=subprocess.DEVNULL,
                                       stdout=log if stdout is None else stdout, stderr=log,
                                       **kwargs)
        finally:
            log.close()
        self._helpers.append((name, process))
        return process

    def start_client(self, name, argv):
        """Starts another client of this session's display (a stranger the program's tests
        must not count); it ends with the session."""
        return self._spawn(name, argv)

    def start_helper(self, name, argv, **kwargs):
        """Starts a program the test needs beside the one under test (a screen reader, say),
        with this session's environment; stop() ends it. What it says goes to log(name)."""
        return self._spawn(name, argv, **kwargs)

    def log(self, name):
        try:
            with open(os.path.join(self.folder or "", "%s.log" % name), "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def print_logs(self):
        """Shows what the helpers said, for a failure's report."""
        for name, _ in self._helpers:
            text = self.log(name).strip()
            if text:
                print("--- %s said:\n%s" % (name, text[-3000:]), file=sys.stderr)

    # Under a nested compositor the X screen reaches this far below the compositor's screen:
    # a pointer resting there is off every window, and the compositor draws none.
    POINTER_REST_HEIGHT = 16

    @property
    def x_screen(self):
        extra = self.POINTER_REST_HEIGHT if self.wayland else 0
        return (self.screen[0], self.screen[1] + extra)

    def rest_pointer(self):
        """Moves the pointer where it touches no window of the program: under a nested
        compositor, off the compositor's screen; otherwise the screen's far corner."""
        if self.wayland:
            self.xdotool("mousemove", "--sync", 0, self.x_screen[1] - 1)
        else:
            self.xdotool("mousemove", "--sync", self.screen[0] - 1, self.screen[1] - 1)

    def _start_xvfb(self):
        _needs("Xvfb", "xvfb")
        reader, writer = os.pipe()
        try:
            # -displayfd: the server takes a free display number and says it once ready.
            # -noreset: by default the server resets when its last client leaves, and a
            # client connecting during the reset is refused.
            self._spawn("Xvfb", ["Xvfb", "-displayfd", str(writer), "-screen", "0",
                                 "%dx%dx24" % self.x_screen, "-nolisten", "tcp", "-noreset"],
                        pass_fds=(writer,))
        finally:
            os.close(writer)
        try:
            number = _read_line(reader, time.monotonic() + self.START_TIMEOUT, "Xvfb")
        finally:
            os.close(reader)
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        self.x = XServer(self.display)

    def _start_session_bus(self):
        _needs("dbus-daemon", "dbus")
        process = self._spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                              "--print-address"], stdout=subprocess.PIPE)
        self.bus_address = _read_line(process.stdout.fileno(),
                                      time.monotonic() + self.START_TIMEOUT, "dbus-daemon")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

    def _start_accessibility_bus(self):
        launcher = "/usr/libexec/at-spi-bus-launcher"
        _needs(launcher, "at-spi2-core")
        self._spawn("at-spi-bus-launcher", [launcher, "--launch-immediately"])
        self._wait_for_bus_name("org.a11y.Bus")

    def _wait_for_bus_name(self, name):
        """Waits until a name is owned on the session bus (dbus-send, from package dbus)."""
        deadline = time.monotonic() + self.START_TIMEOUT
        while True:
            done = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:" + name], env=self.env, capture_output=True, timeout=30)
            if b"boolean true" in done.stdout:
                return
            for helper, process in self._helpers:
                if process.poll() is not None:
                    raise SetupError("%s ended early with status %s"
                                     % (helper, process.returncode))
            if time.monotonic() > deadline:
                raise SetupError("%s did not appear on the session bus in time" % name)
            time.sleep(0.05)

    def _start_window_manager(self):
        if self.window_manager != "openbox":
            raise SetupError("unknown window manager %r" % self.window_manager)
        _needs("openbox", "openbox")
        # openbox's own defaults, none of the user's: focus goes to new windows, and
        # windows are placed where they ask to be.
        config = os.path.join(self.folder, "openbox-rc.xml")
        with open(config, "w") as out:
            out.write("""<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
""")
        self._spawn("openbox", ["openbox", "--config-file", config, "--sm-disable"])
        # A manager is up once it has named itself on the root.
        self.wait_until(lambda: self.x.property(self.x.root, "_NET_SUPPORTING_WM_CHECK")[0],
                        "the window manager starting", timeout=self.START_TIMEOUT,
                        watch_program=False)

    def _start_compositor(self):
        """Starts the compositor asked for and waits until its socket and its window on the
        X server are there. One that ends before that could not start on this machine
        (SetupError, with what it said)."""
        name = self.wayland
        self.wayland_display = "wayland-peerwise"
        process = {"weston": self._start_weston, "mutter": self._start_mutter,
                   "kwin": self._start_kwin}[name]()
        self.compositor = process
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], self.wayland_display)

        def up():
            if process.poll() is not None:
                raise CompositorUnavailable(
                    "%s ended with status %s before opening its screen; it said:\n%s"
                    % (name, process.returncode, self.log(name)[-2000:]))
            return os.path.exists(socket) and self._compositor_window_id()
        self.wait_until(up, "%s opening its socket and its window" % name,
                        timeout=self.START_TIMEOUT, watch_program=False)
        self.env["WAYLAND_DISPLAY"] = self.wayland_display

    def _start_weston(self):
        _needs("weston", "weston")
        # weston's own defaults, but a plain background (WESTON_BACKGROUND) and no panel, so
        # a screenshot shows the clients' windows on one colour; no animations, so a picture
        # is final once painted; pointers of a known size (POINTER_SIZE); and no on-screen
        # keyboard popping up over a text box.
        config = os.path.join(self.folder, "weston.ini")
        with open(config, "w") as out:
            out.write("[shell]\nbackground-color=0xff%02x%02x%02x\npanel-position=none\n"
                      "animation=none\nclose-animation=none\nstartup-animation=none\n"
                      "locking=false\ncursor-size=%d\n[input-method]\npath=\n"
                      % (WESTON_BACKGROUND + (POINTER_SIZE,)))
        # The clients draw their own pointers over their windows at the same size.
        self.env["XCURSOR_SIZE"] = str(POINTER_SIZE)
        return self._spawn("weston", ["weston", "--backend=x11-backend.so", "--socket="
                                      + self.wayland_display, "--width=%d" % self.screen[0],
                                      "--height=%d" % self.screen[1], "--idle-time=0",
                                      "--config=" + config])

    def _start_mutter(self):
        _needs("mutter", "mutter")
        self.env["XCURSOR_SIZE"] = str(POINTER_SIZE)
        env = dict(self.env)
        # Nested, mutter opens one window of this size as its only monitor.
        env["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = "%dx%d" % self.screen
        # Nested on Xvfb, a redraw of part of the screen may reach the X window only in part,
        # leaving a stale picture there: always redraw the whole.
        env["CLUTTER_PAINT"] = "disable-clipped-redraws"
        # No Xwayland: X clients would land on the test's X server anyway.
        return self._spawn("mutter", ["mutter", "--nested", "--wayland", "--no-x11",
                                      "--wayland-display=" + self.wayland_display], env=env)

    def _start_kwin(self):
        _needs("kwin_wayland", "kwin-wayland")
        # Debian gives kwin_wayland a file capability (to raise its priority) that a process
        # may not take in a container or a session without it: the kernel then refuses to
        # run the binary at all. A copy carries no capability.
        binary = os.path.join(self.folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), binary)
        self.env["XCURSOR_SIZE"] = str(POINTER_SIZE)
        # Breeze's title bars without their shadow, which would blur the windows' edges on
        # the screen, and no animations, so a picture is final once painted.
        config = self.env["XDG_CONFIG_HOME"]
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "breezerc"), "w") as out:
            out.write("[Common]\nShadowSize=ShadowNone\n")
        with open(os.path.join(config, "kdeglobals"), "w") as out:
            out.write("[KDE]\nAnimationDurationFactor=0\n")
        env = dict(self.env)
        # What a script run in kwin prints goes to its log (see kwin_script).
        env["QT_LOGGING_RULES"] = "kwin_scripting.debug=true"
        return self._spawn("kwin", [binary, "--x11-display", self.display, "--socket",
                                    self.wayland_display, "--width", str(self.screen[0]),
                                    "--height", str(self.screen[1]), "--no-lockscreen"],
                           env=env)

    def _compositor_window_id(self):
        for wid in self.x.children(self.x.root):
            if self.wayland == "weston":
                fmt, value = self.x.property(wid, "WM_CLASS")
                if fmt == 8 and b"Weston Compositor" in value.split(b"\0"):
                    return wid
            elif self.x.pid_of(wid) == self.compositor.pid:
                return wid
        return 0

    def compositor_window(self):
        """The nested compositor's screen: its window on the X server. Keys sent to it reach
        the Wayland window that has the compositor's keyboard focus, clicks the one under the
        pointer, and its picture is everything the compositor shows."""
        check(self.wayland, "the session was started without a Wayland compositor")
        wid = self._compositor_window_id()
        attributes = XWindowAttributes()
        if wid and self.x.lib.XGetWindowAttributes(self.x.dpy, wid, ctypes.byref(attributes)):
            return self.x.describe_window(wid, attributes)
        raise SetupError("%s's window is not on the X server" % self.wayland)

    def kwin_script(self, source, timeout=None):
        """Runs a script in the session's kwin and returns the lines it printed (print())."""
        check(self.wayland == "kwin", "the session was started without kwin")
        self._scripts += 1
        name = "peerwise%d" % self._scripts
        path = os.path.join(self.folder, name + ".js")
        # Every line printed starts with the script's name, and the last says it is done.
        marker = name + ":"
        source = 'try {\n%s\n} catch (error) {\n    print("error:", error);\n}\nprint("done");\n' \
            % source
        with open(path, "w") as out:
            out.write(source.replace("print(", "print(%s, " % json.dumps(marker)))

        def call(*arguments):
            done = subprocess.run(["dbus-send", "--session", "--print-reply",
                                   "--dest=org.kde.KWin"] + list(arguments), env=self.env,
                                  capture_output=True, timeout=60)
            check(done.returncode == 0, "kwin's scripting did not answer %s: %s"
                  % (arguments[1], done.stderr.decode(errors="replace").strip()))
            return done.stdout.decode(errors="replace")
        call("/Scripting", "org.kde.kwin.Scripting.loadScript", "string:" + path,
             "string:" + name)
        call("/Scripting", "org.kde.kwin.Scripting.start")

        def printed():
            lines = [line.split(marker, 1)[1].strip()
                     for line in self.log("kwin").splitlines() if marker + " " in line]
            return lines if lines[-1:] == ["done"] else None
        lines = self.wait_until(printed, "kwin running a script", timeout, watch_program=False)
        call("/Scripting", "org.kde.kwin.Scripting.unloadScript", "string:" + name)
        errors = [line for line in lines if line.startswith("error:")]
        check(not errors, "a script in kwin failed: %s" % errors)
        return lines[:-1]

    def atspi(self):
        """The Atspi module, connected to this session's accessibility bus. The client
        library reads the buses from this process's environment, so it is set here first."""
        if self._atspi is None:
            check(self.accessibility, "the session was started without accessibility")
            for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
                os.environ[name] = self.env[name]
            for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
                os.environ.pop(name, None)
            try:
                import gi
                gi.require_version("Atspi", "2.0")
                from gi.repository import Atspi
            except (ImportError, ValueError) as error:
                raise SetupError("the AT-SPI client library cannot be loaded (%s); Debian "
                                 "packages python3-gi and gir1.2-atspi-2.0" % error) from error
            Atspi.init()
            self._atspi = Atspi
        return self._atspi

    # -- the program ------------------------------------------------------------------------

    def program_environment(self, **extra):
        """Only what the program needs: this session's display and buses, en_US, and no
        desktop settings of the caller's."""
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "wayland" if self.wayland else "xcb"
        if self.accessibility:
            # Qt 6.4 builds its accessibility bridge only when told to or when the desktop's
            # setting says a screen reader runs.
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            if env.get("ASAN_OPTIONS") is not None:
                # The sanitizer build: the key events the bridge holds at exit are a leak of
                # the toolkit's, which lsan.supp names by the frame that calls the bridge.
                # Only a full stack shows that frame (the toolkit keeps no frame pointers),
                # so allocations are traced with the slow unwinder, a dozen frames deep.
                env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0:malloc_context_size=12"
        env.update(self.extra_env)
        env.update(extra)
        # A library the test wants loaded into the program, and only there (the sanitizer
        # build's, see tests/sanitizer).
        preload = os.environ.get("PEERWISE_PROGRAM_PRELOAD")
        if preload:
            env["LD_PRELOAD"] = preload
        return env

    def start_program(self, argv, **extra_env):
        """Starts a run of the program (argv[0] is its path); its output goes to a log."""
        check(self.process is None or self.process.poll() is not None,
              "the previous run is still going")
        self.runs += 1
        self.output_path = os.path.join(self.folder, "run%d.log" % self.runs)
        output = open(self.output_path, "wb")
        self.started_at = time.monotonic()
        try:
            self.process = subprocess.Popen(
                argv, env=self.program_environment(**extra_env), stdin=subprocess.DEVNULL,
                stdout=output, stderr=output, start_new_session=True)
        finally:
            output.close()
        return self.process

    def output(self):
        if not self.output_path or not os.path.exists(self.output_path):
            return ""
        with open(self.output_path, "rb") as log:
            return log.read().decode(errors="replace")

    def since_start(self):
        return time.monotonic() - self.started_at

    def windows(self, mapped_only=True):
        """The program's own top-level windows; nothing any other client made."""
        if self.process is None:
            return []
        return self.x.top_windows(mapped_only=mapped_only, pid=self.process.pid)

    # -- waiting ----------------------------------------------------------------------------

    def wait_until(self, condition, what, timeout=None, watch_program=True):
        """Returns condition()'s first true result. Looks again on every X event, and at
        least every 50 ms for what X does not report (a process, a file)."""
        deadline = time.monotonic() + (timeout or self.WAIT_TIMEOUT)
        while True:
            result = condition()
            if result:
                return result
            if watch_program and self.process is not None and self.process.poll() is not None:
                raise Failure("the program ended (status %s) while waiting for %s"
                              % (self.process.returncode, what))
            if time.monotonic() > deadline:
                raise Failure("%s did not happen within %d s" % (what, timeout or
                                                                self.WAIT_TIMEOUT))
            self.x.wait_event(0.05)

    def wait_for(self, predicate, what, timeout=None):
        """Waits until predicate(the program's mapped windows) gives something true."""
        seen = []

        def look():
            seen[:] = self.windows()
            return predicate(seen)
        try:
            return self.wait_until(look, what, timeout)
        except Failure as failure:
            raise Failure("%s; the program's windows: %r" % (failure, seen)) from None

    def wait_for_exit(self, what, timeout=None):
        try:
            return self.process.wait(timeout=timeout or self.WAIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs %d s after %s; its windows: %r"
                          % (timeout or self.WAIT_TIMEOUT, what, self.windows())) from None

    # -- input, through the X server as a user's devices would give it --------------------

    def xdotool(self, *arguments):
        try:
            done = subprocess.run(["xdotool"] + [str(a) for a in arguments], env=self.env,
                                  capture_output=True, timeout=60)
        except FileNotFoundError:
            raise SetupError("xdotool is not installed (Debian package xdotool)") from None
        check(done.returncode == 0, "xdotool %s failed: %s"
              % (" ".join(map(str, arguments)), done.stderr.decode(errors="replace").strip()))
        return done.stdout.decode().strip()

    def focus(self, window):
        """Gives a window the keyboard, as a click on it would; with a window manager the
        manager is asked, as a pager would."""
        if self.window_manager:
            self.xdotool("windowactivate", "--sync", window.id)
        else:
            self.xdotool("windowfocus", "--sync", window.id)

    def key(self, window, *keys):
        """Keys go where the keyboard focus is; each sending makes sure that is the window."""
        self.focus(window)
        self.xdotool("key", "--clearmodifiers", *keys)

    def type_text(self, window, text, delay_ms=40):
        self.focus(window)
        self.xdotool("type", "--delay", delay_ms, text)

    def click(self, window, region):
        left, top, width, height = region
        self.xdotool("mousemove", "--window", window.id, left + width // 2, top + height // 2)
        self.xdotool("click", "1")

    # -- pictures ---------------------------------------------------------------------------

    def capture(self, window, region=None):
        """A screenshot of a window (or of the root's region) as the screen shows it."""
        target = str(window.id) if window is not None else "root"
        argv = ["import", "-silent", "-window", target, "-depth", "8"]
        if region is not None:
            argv += ["-crop", "%dx%d+%d+%d" % (region[2], region[3], region[0], region[1])]
        try:
            done = subprocess.run(argv + ["ppm:-"], env=self.env, capture_output=True,
                                  timeout=60)
        except FileNotFoundError:
            raise SetupError("import is not installed (Debian package imagemagick)") from None
        check(done.returncode == 0, "import of %s failed: %s"
              % (target, done.stderr.decode(errors="replace").strip()))
        image = read_ppm(done.stdout)
        if window is not None and region is None:
            check(image.size == window.size, "the screenshot of %r is %dx%d, not the window's "
                  "size" % ((window,) + image.size))
        return image

    def capture_settled(self, window, ready=lambda image: True, what="the window",
                        timeout=None, blinking=None):
        """A screenshot once painting is over: two in a row alike (but for the blinking
        region, where a caret may come and go) and `ready` true."""
        previous = []
        last = []

        def settled():
            image = self.capture(window)
            last[:] = [image]
            steady = image.without(blinking) if blinking else image
            same = previous and steady.pixels == previous[0].pixels
            previous[:] = [steady]
            return image if same and ready(image) else None
        try:
            return self.wait_until(settled, what + " reaching the expected picture", timeout)
        except Failure:
            if last:
                self.save_step(last[0], "unsettled")
            raise

    def save_step(self, image, name):
        if self.steps_dir:
            image.save_png(os.path.join(self.steps_dir, "%s.png" % name))

    def keep_evidence(self, label):
        """After a failure: what has the keyboard, and a picture of every window shown."""
        lines = ["keyboard focus on 0x%x" % self.x.focus()]
        for window in self.windows():
            name = "failure-%s-0x%x" % (label, window.id)
            try:
                self.save_step(self.capture(window), name)
                lines.append("%r: %s.png" % (window, name) if self.steps_dir else repr(window))
            except Failure as failure:
                lines.append("%r: no picture (%s)" % (window, failure))
        return lines

    # -- scenarios --------------------------------------------------------------------------

    def run_scenarios(self, scenarios):
        """Runs each (name, scenario) in turn, scenario(self) starting the program afresh: one
        that fails is reported with its evidence (the screen, the program's output), and the
        rest still run. Raises Failure at the end if any failed."""
        failures = 0
        for name, scenario in scenarios:
            began = time.monotonic()
            print("- %s" % name)
            try:
                scenario(self)
                print("  passed in %.1f s" % (time.monotonic() - began))
            except Failure as failure:
                failures += 1
                print("  FAIL: %s" % failure)
                if self.x:
                    for line in self.keep_evidence(str(failures)):
                        print("  " + line)
                output = self.output() if self.process else ""
                status = self.stop_program()
                if status is not None:
                    print("  (the program was stopped; exit status %s)" % status)
                if output.strip():
                    print("  program output:\n" + "\n".join("    " + line
                                                           for line in output.splitlines()))
            finally:
                self.stop_program()
        if failures:
            raise Failure("%d of %d scenarios" % (failures, len(scenarios)))

    # -- ending -----------------------------------------------------------------------------

    def stop_program(self):
        """Ends the run, whatever state it is in; returns the exit status."""
        if self.process is None:
            return None
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        status = self.process.wait()
        self.process = None
        return status

    def finish_run(self):
        """Called when a run must have ended by itself: none of its windows may be left."""
        status = self.process.returncode
        pid = self.process.pid
        self.process = None
        # The server drops a client's windows when it notices the client has gone.
        leftovers = []

        def none_left():
            leftovers[:] = self.x.top_windows(mapped_only=False, pid=pid)
            return not leftovers
        try:
            self.wait_until(none_left, "the ended program's windows going", timeout=30,
                            watch_program=False)
        except Failure:
            raise Failure("windows left after the program ended: %r" % leftovers) from None
        return status

    def kill_display(self):
        """Ends the X server (and with it the compositor), as a session ending does."""
        if self.x:
            self.x.close()
            self.x = None
        for name, process in self._helpers:
            if name == "Xvfb" and process.poll() is None:
                process.kill()
                process.wait()

    def _marked_pids(self):
        needle = ("PEERWISE_TEST_SESSION=%s" % self._marker).encode()
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as environ:
                    if needle in environ.read().split(b"\0"):
                        pids.append(int(entry))
            except OSError:
                pass
        return pids

    def stop(self):
        """Ends every process of this session, newest first, and removes its folder."""
        self.stop_program()
        if self.x:
            self.x.close()
            self.x = None
        for _, process in reversed(self._helpers):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 10
        for _, process in reversed(self._helpers):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
            if process.stdout:
                process.stdout.close()
        # Those started on demand (the accessibility registry) may sit in a group of their own.
        if self._marker:
            for _ in range(100):
                left = self._marked_pids()
                if not left:
                    break
                for pid in left:
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                time.sleep(0.05)
        self._helpers.clear()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None


# --- a test script's entry point ----------------------------------------------------------

# The status a test reports when this machine cannot run it (CTest's SKIP_RETURN_CODE).
SKIPPED = 77


class Skip(Exception):
    """The test cannot run on this machine (a package is missing, no desktop of the kind can
    be set up here): reported as skipped, never as passed."""


def run_test_script(run, success, options=None, skip=None):
    """The main() of every test script of the program; returns the exit status.

    The command line is `--binary PROGRAM` and what options(parser) adds; a --steps or
    --screenshots folder is made if missing. skip(arguments), if given, says why the test
    cannot run here, or None. run(arguments) runs the test (arguments.binary is the program's
    absolute path), raising Failure for a fault it found, after printing any evidence, and Skip
    where the machine turns out unable to run it. Reports "PASS: <success>" (0), "FAIL: ..."
    (1) or "SKIPPED: ..." (SKIPPED); a fault of the test itself fails with its traceback."""
    import argparse
    import traceback
    script = sys.modules["__main__"].__doc__ or ""
    parser = argparse.ArgumentParser(description=script.strip().split("\n\n")[0])
    parser.add_argument("--binary", required=True, help="the peerwise program to test")
    if options is not None:
        options(parser)
    arguments = parser.parse_args()
    arguments.binary = os.path.abspath(arguments.binary)
    for folder in (getattr(arguments, "steps", None), getattr(arguments, "screenshots", None)):
        if folder:
            os.makedirs(folder, exist_ok=True)
    # Stopped from outside (a test runner's timeout), still take the sessions down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))
    try:
        reason = skip(arguments) if skip is not None else None
        if reason:
            raise Skip(reason)
        run(arguments)
    except Skip as reason:
        print("SKIPPED: %s" % reason)
        return SKIPPED
    except Failure as error:
        print("FAIL: %s" % error, file=sys.stderr)
        return 1
    except Exception:  # noqa: BLE001  (a fault of the test itself still fails, loudly)
        traceback.print_exc()
        print("FAIL: the test itself broke down", file=sys.stderr)
        return 1
    print("PASS: %s" % success)
    return 0


# --- as a command: a private session around any command ----------------------------------

def main(argv):
    """peerwise_session.py [--screen WxH] [--window-manager openbox] [--accessibility]
    [--wayland [weston|mutter|kwin]] -- command [arguments]

    Runs the command inside a private session (X server, session bus and what is asked for)
    with DISPLAY, DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR, HOME and LANG set to it, and
    takes the session down afterwards. Exits with the command's status."""
    import argparse
    parser = argparse.ArgumentParser(description=main.__doc__.split("\n\n")[1])
    parser.add_argument("--screen", default="1024x768")
    parser.add_argument("--window-manager", choices=["openbox"])
    parser.add_argument("--accessibility", action="store_true")
    parser.add_argument("--wayland", nargs="?", const="weston", choices=sorted(COMPOSITORS))
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args(argv)
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command given")
    width, height = (int(n) for n in options.screen.split("x"))
    session = Session(screen=(width, height), window_manager=options.window_manager,
                      accessibility=options.accessibility, wayland=options.wayland)
    # A runner's timeout ends this with SIGTERM: still take the session down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        session.start()
        env = dict(os.environ)
        env.update(session.program_environment())
        return subprocess.call(command, env=env)
    except Failure as failure:
        print("peerwise_session: %s" % failure, file=sys.stderr)
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
