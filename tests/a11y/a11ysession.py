"""A private desktop for reading Peerwise through the AT-SPI accessibility bus.

Starts, in a temporary folder that nothing else uses: an X server (Xvfb, display number picked
by the server itself, so parallel runs never collide), a session D-Bus, the AT-SPI bus launcher
(which brings up the accessibility bus; the registry daemon is activated on it on demand) and
then the program under test. Every process started here, and everything they start, is ended
by stop(), whatever happened before.

The accessibility client library reads DISPLAY and DBUS_SESSION_BUS_ADDRESS from this process's
environment, so gi.repository.Atspi must be imported only after start() has set them; use
atspi() for that.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class SetupError(Exception):
    """The private desktop could not be brought up (not a fault of the program)."""


def _read_line(stream_fd, deadline, what):
    """Reads one line from a pipe, waiting at most until deadline (time.monotonic())."""
    data = b""
    while not data.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise SetupError(f"{what} did not answer in time")
        ready, _, _ = select.select([stream_fd], [], [], remaining)
        if not ready:
            continue
        chunk = os.read(stream_fd, 4096)
        if not chunk:
            raise SetupError(f"{what} ended before answering")
        data += chunk
    return data.decode().strip()


class Desktop:
    # Generous: under AddressSanitizer on a loaded two-core machine everything starts slowly.
    START_TIMEOUT = 60.0

    def __init__(self):
        self.folder = None
        self.env = None
        self.display = None
        self.bus_address = None
        self._processes = []  # (name, Popen), in start order
        self._marker = None
        self._atspi = None

    # -- bringing it up ---------------------------------------------------------------------

    def start(self):
        self.folder = tempfile.mkdtemp(prefix="peerwise-a11y-")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        # Every process of this desktop carries this marker in its environment, so stop() can
        # find the ones started indirectly (the accessibility bus, the registry daemon) too.
        self._marker = os.path.basename(self.folder)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "XDG_CACHE_HOME": os.path.join(self.folder, "cache"),
            "XDG_DATA_HOME": os.path.join(self.folder, "data"),
            "LANG": "en_US.UTF-8",
            # Keep any setting the launcher makes in memory, out of the user's dconf.
            "GSETTINGS_BACKEND": "memory",
            "PEERWISE_A11Y_SESSION": self._marker,
        }
        # The sanitizer build's settings reach the program through the environment.
        for name, value in os.environ.items():
            if name.endswith("SAN_OPTIONS") or name == "TMPDIR":
                self.env[name] = value

        self._start_xvfb()
        self._start_session_bus()
        self._start_bus_launcher()
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.env[name]
        # This process is a client of the same desktop; nothing of the caller's may leak in.
        for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            os.environ.pop(name, None)
        return self

    def _spawn(self, name, argv, stdout=None, **kwargs):
        """Starts a helper in its own process group; what it says goes to its log file."""
        log = open(os.path.join(self.folder, f"{name}.log"), "wb")
        try:
            process = subprocess.Popen(argv, env=self.env, start_new_session=True,
                                       stdin=subprocess.DEVNULL,
                                       stdout=log if stdout is None else stdout, stderr=log,
                                       **kwargs)
        finally:
            log.close()
        self._processes.append((name, process))
        return process

    def print_logs(self):
        """Shows what the helpers said, for a failure's report."""
        for name, _ in self._processes:
            path = os.path.join(self.folder or "", f"{name}.log")
            try:
                with open(path, "rb") as log:
                    text = log.read().decode(errors="replace").strip()
            except OSError:
                continue
            if text:
                print(f"--- {name} said:\n{text[-4000:]}", file=sys.stderr)

    def _start_xvfb(self):
        if shutil.which("Xvfb", path=self.env["PATH"]) is None:
            raise SetupError("Xvfb is missing (Debian package xvfb)")
        read_fd, write_fd = os.pipe()
        try:
            # -noreset: by default the server resets whenever its last client leaves, and a
            # client that connects during the reset is refused. The bus launcher and the
            # registry daemon come and go before the program connects, so without it the
            # program now and then finds no display.
            self._spawn("Xvfb", ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp", "-noreset"],
                        pass_fds=(write_fd,))
        finally:
            os.close(write_fd)
        try:
            number = _read_line(read_fd, time.monotonic() + self.START_TIMEOUT, "Xvfb")
        finally:
            os.close(read_fd)
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

    def _start_session_bus(self):
        process = self._spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                              "--print-address"],
                              stdout=subprocess.PIPE)
        self.bus_address = _read_line(process.stdout.fileno(),
                                      time.monotonic() + self.START_TIMEOUT, "dbus-daemon")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

    def _start_bus_launcher(self):
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.access(launcher, os.X_OK):
            raise SetupError(f"{launcher} is missing (Debian package at-spi2-core)")
        self._spawn("at-spi-bus-launcher", [launcher, "--launch-immediately"])

    def atspi(self):
        """The Atspi module, connected to this desktop's accessibility bus once it is up."""
        if self._atspi is None:
            self._wait_for_bus_launcher()
            try:
                import gi
                gi.require_version("Atspi", "2.0")
                from gi.repository import Atspi
            except (ImportError, ValueError) as error:
                raise SetupError(f"the AT-SPI client library cannot be loaded ({error}); "
                                 "Debian packages python3-gi and gir1.2-atspi-2.0") from error
            Atspi.init()
            self._atspi = Atspi
        return self._atspi

    def _wait_for_bus_launcher(self):
        try:
            from gi.repository import Gio, GLib
        except ImportError as error:
            raise SetupError(f"GLib for Python is missing ({error}); Debian package python3-gi") \
                from error
        connection = Gio.DBusConnection.new_for_address_sync(
            self.bus_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        deadline = time.monotonic() + self.START_TIMEOUT
        try:
            while True:
                self.check_alive("at-spi-bus-launcher")
                owned = connection.call_sync(
                    "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                    GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 10000, None).unpack()[0]
                if owned:
                    address = connection.call_sync(
                        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                        GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 10000,
                        None).unpack()[0]
                    if address:
                        return address
                if time.monotonic() > deadline:
                    raise SetupError("the accessibility bus did not come up in time")
                time.sleep(0.05)
        finally:
            connection.close_sync(None)

    # -- the program --------------------------------------------------------------------------

    def start_program(self, argv):
        env_extra = {
            # Qt 6.4 builds its accessibility bridge only when told to or when the desktop's
            # setting says a screen reader runs; QT_ACCESSIBILITY=1 alone does nothing.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
        }
        process = subprocess.Popen(argv, env={**self.env, **env_extra}, start_new_session=True,
                                   stdin=subprocess.DEVNULL)
        self._processes.append(("program", process))
        return process

    def check_alive(self, name):
        for known, process in self._processes:
            if known == name and process.poll() is not None:
                raise SetupError(f"{name} ended early with status {process.returncode}")

    # -- taking it down -----------------------------------------------------------------------

    def _marked_pids(self):
        needle = f"PEERWISE_A11Y_SESSION={self._marker}".encode()
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if needle in environ.read().split(b"\0"):
                        pids.append(int(entry))
            except OSError:
                pass
        return pids

    def stop(self):
        """Ends every process of this desktop, newest first, and removes the folder."""
        for _, process in reversed(self._processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 10
        for _, process in reversed(self._processes):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        # Those started on demand (the registry daemon) may sit in a group of their own.
        if self._marker:
            for _ in range(50):
                left = self._marked_pids()
                if not left:
                    break
                for pid in left:
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                time.sleep(0.1)
        for _, process in self._processes:
            if process.stdout:
                process.stdout.close()
        self._processes.clear()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None

