#!/usr/bin/python3
"""The end of a session never crashes the real Peerwise program.

    tst_session_end.py --binary <path to the peerwise program>

Display lost: in each state a user can leave the program in (the banner, the main window, the
main window with the warning box open, the About window with the main window hidden, the main
window back from the About window), the test's X server is killed under it. The program must print one line and end with status 1: not by a
signal, and with no core dump.

Display closed while the program writes: the program reaches the X server through a relay of
the test's, which stops taking what the program sends while the main window's cursor blinks.
The program's next write finds the connection closed before anything it reads says so, as when
a server ends between two of the program's requests; it must end the same way, not be killed
by SIGPIPE. The same relay also stops taking them as soon as the program has connected, so
its first write after the connection request fails. Should the program by then wait for an
answer that only the end of its reads would bring, the relay gives that end, as a dead
server's connection does.

Told to end: SIGTERM, SIGINT and SIGHUP each end it at once, by that signal's default action
(the process ends as killed by it, as a parent would expect of a program with nothing to save),
saying nothing, with no core dump, whatever window is open.

Whether a core was written is judged without relying on the machine's core_pattern: the core
size limit is raised for the program, which runs in an empty folder of its own where a plain
core_pattern would put its core, and the kernel's own report of how the process ended
(waitid's si_code: CLD_EXITED, CLD_KILLED or CLD_DUMPED) is read before the process is reaped.
Exit status 0 means every check passed.
"""

import os
import platform
import resource
import select
import shutil
import signal
import socket
import sys
import tempfile
import threading

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from peerwise_session import Failure, Session, check, run_test_script  # noqa: E402

PROGRAM_NAME = "Peerwise v2.1"
SPLASH_TYPE = "_NET_WM_WINDOW_TYPE_SPLASH"
# Generous: the sanitizer build starts slowly, and its leak check runs as it exits.
END_TIMEOUT = 60.0

# The states the display is lost in, each prepared by a function of the same name below.
DISPLAY_STATES = ["banner", "main window", "warning box open", "About window, main hidden",
                  "main window back from About"]
# Each signal is sent in another state, so between them they cover plain and modal loops.
SIGNAL_STATES = [(signal.SIGTERM, "main window"), (signal.SIGINT, "warning box open"),
                 (signal.SIGHUP, "About window, main hidden")]


def passed(message):
    print("ok: %s" % message, flush=True)


# --- finding the program's windows ----------------------------------------------------------

def splash(windows):
    return next((w for w in windows if SPLASH_TYPE in w.types), None)


def main_window(windows):
    return next((w for w in windows if w.name == PROGRAM_NAME and SPLASH_TYPE not in w.types
                 and not w.transient_for), None)


def warning_box(windows):
    return next((w for w in windows if w.name == PROGRAM_NAME and w.transient_for), None)


def about_window(windows):
    return next((w for w in windows if w.name.startswith("About")), None)


# --- bringing the program into a state ------------------------------------------------------

def wait_main(session):
    main = session.wait_for(main_window, "the main window")
    session.focus(main)
    return main


def prepare(session, state):
    """Brings the running program into the state; returns when it is on screen."""
    if state == "banner":
        session.wait_for(splash, "the banner")
        return
    main = wait_main(session)
    if state == "main window":
        return
    if state == "warning box open":
        # Check on the empty box: a zero score, refused with the warning box.
        session.key(main, "alt+c")
        session.wait_for(warning_box, "the warning box")
        return
    session.key(main, "alt+a")
    session.wait_for(lambda ws: about_window(ws) and not main_window(ws),
                     "the About window in the main window's place")
    if state == "About window, main hidden":
        return
    if state == "main window back from About":
        about = about_window(session.windows())
        session.key(about, "alt+c")
        session.wait_for(lambda ws: main_window(ws) and not about_window(ws),
                         "the main window back from the About window")
        return
    raise Failure("unknown state %r" % state)


# --- how the process ended ------------------------------------------------------------------

def wait_for_end(process):
    """Waits until the process has ended without reaping it, and returns the kernel's
    account of it (si_code, si_status), or None if it was reaped meanwhile."""
    try:
        info = os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOWAIT)
    except ChildProcessError:
        return None
    return info.si_code, info.si_status


def waited(session, what):
    """Waits (with a deadline) for the program's end; returns (si_code, si_status)."""
    result = []
    watcher = threading.Thread(target=lambda: result.append(wait_for_end(session.process)),
                               daemon=True)
    watcher.start()
    watcher.join(END_TIMEOUT)
    if not result:
        raise Failure("the program still runs %d s after %s" % (END_TIMEOUT, what))
    if result[0] is None:
        raise Failure("the program was reaped before its end could be read, after %s" % what)
    session.process.wait()
    return result[0]


def describe_end(code, status):
    if code == os.CLD_EXITED:
        return "exited with status %d" % status
    try:
        name = signal.Signals(status).name
    except ValueError:
        name = "signal %d" % status
    if code == os.CLD_DUMPED:
        return "was killed by %s and dumped core" % name
    if code == os.CLD_KILLED:
        return "was killed by %s" % name
    return "ended in an unknown way (si_code %d, si_status %d)" % (code, status)


def check_no_core(folder, code, what):
    cores = [name for name in os.listdir(folder) if name.startswith("core")]
    check(code != os.CLD_DUMPED and not cores,
          "%s: a core was written (%s)" % (what, ", ".join(cores) or "by the kernel's report"))


def output_lines(session):
    return [line for line in session.output().splitlines() if line.strip()]


def ended_by_display_loss(session, code, status, workdir, what):
    """Checks the ended program of a lost display: status 1, no core, one line said."""
    session.process = None
    lines = output_lines(session)
    check(code == os.CLD_EXITED and status == 1,
          "%s: the program %s, not exited with status 1; it said:\n%s"
          % (what, describe_end(code, status), "\n".join(lines)))
    check_no_core(workdir, code, what)
    check(len(lines) == 1, "%s: the program said %d lines, not one:\n%s"
          % (what, len(lines), "\n".join(lines)))
    passed("%s: one line (%s), status 1, no signal, no core" % (what, lines[0].strip()))


# --- the cases ------------------------------------------------------------------------------

def display_lost(program, state, workdir):
    what = "display lost, %s" % state
    with Session() as session:
        session.start_program([program])
        prepare(session, state)
        session.kill_display()
        code, status = waited(session, "the X server was killed")
        ended_by_display_loss(session, code, status, workdir, what)


class ClosingRelay:
    """A display number of the test's own, passed through to the session's X server one
    connection at a time. close_for_writes() shuts the relay's reading side of every connection
    and keeps its writing side open: the program's next write fails with EPIPE, while it reads
    no end of the connection. What the program wrote before still reaches the server, and what
    the server sends still reaches the program, so a reply to a request made before comes, as
    from a server that ends after answering it."""

    def __init__(self, upstream_display, close_at_connect=False):
        # close_at_connect: close_for_writes() as soon as the program has connected.
        self.close_at_connect = close_at_connect
        self.upstream = "/tmp/.X11-unix/X%s" % upstream_display.lstrip(":").split(".")[0]
        self.number, self.lock = self._reserve_number()
        self.path = "/tmp/.X11-unix/X%d" % self.number
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        if os.path.exists(self.path):
            os.unlink(self.path)  # a dead server's, since the lock was free
        self.listener.bind(self.path)
        self.listener.listen(4)
        self.pairs = []  # (the program's end, the server's end)
        self.closing = False
        self.lock_pairs = threading.Lock()
        self.running = True
        self.thread = threading.Thread(target=self._pump, daemon=True)
        self.thread.start()

    @property
    def display(self):
        return ":%d" % self.number

    @staticmethod
    def _reserve_number():
        # The lock file an X server takes for its number, taken the same way, so no server
        # started meanwhile picks this number.
        for number in range(180, 400):
            lock = "/tmp/.X%d-lock" % number
            try:
                fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
            except FileExistsError:
                continue
            os.write(fd, b"%10d\n" % os.getpid())
            os.close(fd)
            return number, lock
        raise Failure("no free display number for the relay")

    def close_for_writes(self):
        with self.lock_pairs:
            self.closing = True
            for client, server in self.pairs:
                client.shutdown(socket.SHUT_RD)
                # What the program wrote before is still there to read, and goes on to the
                # server: a request cut off here would leave the program waiting for its reply
                # for good, writing nothing more.
                client.setblocking(False)
                while True:
                    try:
                        data, fds, _, _ = socket.recv_fds(client, 65536, 16)
                    except OSError:
                        break
                    if not data:
                        break
                    self._send(server, data, fds)
                client.setblocking(True)

    def end_reads(self):
        """What the server sent has gone through; the program's reads now find the end too,
        as they would after what a dead server sent before it ended."""
        with self.lock_pairs:
            for client, _ in self.pairs:
                try:
                    client.shutdown(socket.SHUT_WR)
                except OSError:
                    pass

    def _pump(self):
        while self.running:
            with self.lock_pairs:
                # Once closed for writes, only what the server sends still goes through: the
                # replies to requests the program made before.
                sockets = [self.listener] + [end for pair in self.pairs
                                             for end in (pair[1:] if self.closing else pair)]
            readable, _, _ = select.select(sockets, [], [], 0.05)
            for ready in readable:
                if ready is self.listener:
                    client, _ = self.listener.accept()
                    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                    server.connect(self.upstream)
                    with self.lock_pairs:
                        self.pairs.append((client, server))
                    if self.close_at_connect:
                        self.close_for_writes()
                    continue
                with self.lock_pairs:
                    pair = next((p for p in self.pairs if ready in p), None)
                    # A program's end, shut meanwhile, reads as ended: it is not.
                    if pair is None or (self.closing and ready is pair[0]):
                        continue
                other = pair[1] if ready is pair[0] else pair[0]
                try:
                    # The shared-memory drawing passes file descriptors along with the bytes.
                    data, fds, _, _ = socket.recv_fds(ready, 65536, 16)
                    if data:
                        self._send(other, data, fds)
                        continue
                except OSError:
                    pass
                with self.lock_pairs:
                    self.pairs.remove(pair)
                for end in pair:
                    end.close()

    @staticmethod
    def _send(end, data, fds):
        try:
            sent = socket.send_fds(end, [data], fds) if fds else end.send(data)
            if sent < len(data):
                end.sendall(data[sent:])
        finally:
            for fd in fds:
                os.close(fd)

    def close(self):
        self.running = False
        self.thread.join()
        for pair in self.pairs:
            for end in pair:
                end.close()
        self.listener.close()
        for path in (self.path, self.lock):
            try:
                os.unlink(path)
            except OSError:
                pass


# The futex system call, in which a thread waits for another (x86_64, arm64).
FUTEX = {"x86_64": 202, "aarch64": 98}.get(platform.machine())


def waits_for_another_thread(pid):
    try:
        with open("/proc/%d/syscall" % pid) as current:
            return FUTEX is not None and current.read().split()[0] == str(FUTEX)
    except (OSError, IndexError):
        return False


def closed_for_writes(session, relay):
    """After relay.close_for_writes(): the program's next write fails, and it ends by that.
    A server that ended would also end the program's reads once what it sent before is read.
    The relay holds that end back while the program still writes, so that a write is the
    first to fail; but a program whose main thread already waits for its reading thread to
    bring an answer (the X library's round trip) writes no more, and would wait for good for
    an end that a real server's death always brings. Once the main thread is seen waiting so
    on several looks in a row, the end is given."""
    pid = session.process.pid
    looks = []

    def ended_or_waiting():
        if os.waitid(os.P_PID, pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is not None:
            return "ended"
        looks.append(waits_for_another_thread(pid))
        return "waiting" if len(looks) >= 5 and all(looks[-5:]) else None
    if session.wait_until(ended_or_waiting, "the program ending or waiting for an answer",
                          timeout=END_TIMEOUT, watch_program=False) == "waiting":
        relay.end_reads()
    return waited(session, "the display stopped taking its requests")


def display_closed_while_writing(program, workdir):
    what = "display closed while the program writes"
    with Session() as session:
        relay = ClosingRelay(session.display)
        try:
            session.start_program([program], DISPLAY=relay.display)
            prepare(session, "main window")
            relay.close_for_writes()
            code, status = closed_for_writes(session, relay)
        finally:
            relay.close()
        ended_by_display_loss(session, code, status, workdir, what)


def display_closed_while_starting(program, workdir):
    """The display stops taking the program's requests as soon as the program has connected:
    its first write after its connection request finds the connection closed."""
    what = "display closed as the program connects"
    with Session() as session:
        relay = ClosingRelay(session.display, close_at_connect=True)
        try:
            session.start_program([program], DISPLAY=relay.display)
            session.wait_until(lambda: relay.pairs, "the program connecting to the display",
                               watch_program=False)
            code, status = closed_for_writes(session, relay)
        finally:
            relay.close()
        ended_by_display_loss(session, code, status, workdir, what)


def told_to_end(program, session, signum, state, workdir):
    name = signal.Signals(signum).name
    what = "%s in the state '%s'" % (name, state)
    session.start_program([program])
    prepare(session, state)
    os.kill(session.process.pid, signum)
    code, status = waited(session, "%s was sent" % name)
    session.process = None
    lines = output_lines(session)
    check(code == os.CLD_KILLED and status == signum,
          "%s: the program %s, not killed by %s; it said:\n%s"
          % (what, describe_end(code, status), name, "\n".join(lines)))
    check_no_core(workdir, code, what)
    check(not lines, "%s: the program said:\n%s" % (what, "\n".join(lines)))
    passed("%s: ended by it at once, silently, no core" % what)


def run(arguments):
    program = arguments.binary
    # A core would be written whatever the limit the caller set; the program's signals start
    # with their default actions (a runner may have left one ignored, which the program keeps).
    _, hard = resource.getrlimit(resource.RLIMIT_CORE)
    resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))
    for signum in (signal.SIGHUP, signal.SIGINT):
        if signal.getsignal(signum) == signal.SIG_IGN:
            signal.signal(signum, signal.SIG_DFL)
    # The program runs in an empty folder of its own, where a core would land.
    workdir = tempfile.mkdtemp(prefix="peerwise-session-end-")
    here = os.getcwd()
    os.chdir(workdir)
    try:
        for state in DISPLAY_STATES:
            display_lost(program, state, workdir)
        display_closed_while_writing(program, workdir)
        display_closed_while_starting(program, workdir)
        with Session() as session:
            for signum, state in SIGNAL_STATES:
                told_to_end(program, session, signum, state, workdir)
    finally:
        os.chdir(here)
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run_test_script(run, "every end of the session was a clean one"))
