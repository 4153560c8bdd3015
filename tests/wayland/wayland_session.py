#!/usr/bin/env python3
"""Runs a test program on Qt's Wayland platform, under a Wayland compositor of its own.

    wayland_session.py [--size WIDTHxHEIGHT] [--deadline SECONDS] PROGRAM [ARGS...]

The compositor is weston, in a private runtime directory (XDG_RUNTIME_DIR, mode 700, in a
temporary directory) where nothing of the user's is found and no other client comes. Weston's
headless backend gives its clients no seat, so no window ever gets the keyboard focus, nothing is
activated, and Qt's text input dies on the first key; so it runs on its X11 backend, on a private
Xvfb display that only weston uses, which gives it a seat with a keyboard and a pointer like a
user's. The program runs with QT_QPA_PLATFORM=wayland and that compositor's WAYLAND_DISPLAY, with
no DISPLAY and without the user's own WAYLAND_DISPLAY. Weston runs with its debug protocol, so
that tests can ask it where it shows their windows (tests/window/compositor_view.h).

The runner exits with the program's status; it ends the compositor, the X server and every
process they started, and removes its temporary directory. It is its processes' subreaper: a
process of theirs whose parent ends (weston's shell client and input method when weston ends)
becomes its child rather than init's, so it ends and waits for every one of them. Without weston,
Xvfb or Qt's Wayland platform it exits 77, which ctest takes as skipped, and says why.
"""
import ctypes
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77  # the exit status ctest takes as "skipped"
SOCKET = "wayland-feuille"
QT_WAYLAND_PLUGINS = "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)


class Skip(Exception):
    pass


class Failure(Exception):
    pass


def _die_with_runner():
    """In each child before it starts its program: killed if the runner dies, even by SIGKILL
    (ctest's time limit), rather than left running."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def wait_for(predicate, timeout, what):
    """Polls `predicate` until it returns something true; raises Failure after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


def _children():
    """This process's living children, from /proc (the runner's own and those adopted)."""
    me = str(os.getpid())
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        # fields[0] is the state, fields[1] the parent; a zombie is reaped below, not signalled.
        if fields[1] == me and fields[0] != "Z":
            found.append(int(pid))
    return found


def _reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


class Session:
    def __init__(self, size, deadline):
        self.size = size
        self.deadline = deadline
        self.processes = []
        self.dir = None
        self.env = None

    def _start(self, argv, **kwargs):
        p = subprocess.Popen(argv, start_new_session=True, preexec_fn=_die_with_runner, **kwargs)
        self.processes.append(p)
        return p

    def __enter__(self):
        for tool in ("weston", "Xvfb"):
            if not shutil.which(tool):
                raise Skip("%s is not installed (scripts/install-deps.sh test installs it)" % tool)
        if not glob.glob(QT_WAYLAND_PLUGINS):
            raise Skip("Qt's Wayland platform is not installed (qt6-wayland; "
                       "scripts/install-deps.sh test installs it)")
        if _libc.prctl(PR_SET_CHILD_SUBREAPER, 1) != 0:
            raise Failure("cannot be the subreaper of the session's processes: errno %d"
                          % ctypes.get_errno())
        self.dir = tempfile.mkdtemp(prefix="feuille-wayland-")
        try:
            self._open()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _open(self):
        runtime = os.path.join(self.dir, "run")
        os.mkdir(runtime, mode=0o700)
        # The user's displays, buses and runtime directory stay out of the session.
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                             "QT_QPA_PLATFORM", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                             "SWAYSOCK", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP")}
        base["XDG_RUNTIME_DIR"] = runtime
        width, height = self.size

        # Weston's screen and input devices: Xvfb tells its display's number once it is ready.
        # Its screen is twice weston's window in each direction, so that its pointer, at the
        # screen's middle, stands outside the window: weston's pointer never enters the tests'
        # windows, whose own synthetic mouse it would otherwise follow or undo (a real pointer
        # arriving over the sheet moved the tooltip's widget, or took the tip down).
        r, w = os.pipe()
        self._start(["Xvfb", "-displayfd", str(w), "-screen", "0",
                     "%dx%dx24" % (2 * width, 2 * height), "-nolisten", "tcp"],
                    env=base, pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")

        log = os.path.join(self.dir, "weston.log")
        self.weston_log = log
        weston = self._start(
            ["weston", "--backend=x11-backend.so", "--socket=" + SOCKET, "--width=%d" % width,
             "--height=%d" % height, "--idle-time=0", "--use-pixman", "--debug", "--no-config",
             "--log=" + log],
            env=dict(base, DISPLAY=":" + number), cwd=self.dir,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def listening():
            if weston.poll() is not None:
                raise Failure("weston ended at start, status %d:\n%s"
                              % (weston.returncode, self._log_tail()))
            return os.path.exists(os.path.join(runtime, SOCKET))

        wait_for(listening, 30, "weston's socket")
        self.env = dict(base, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")

    def _log_tail(self):
        try:
            with open(self.weston_log, errors="replace") as f:
                return "".join(f.readlines()[-20:])
        except OSError:
            return "(no log)"

    def run(self, argv):
        """Runs the test program in the session; its exit status, as a shell gives it."""
        test = self._start(argv, env=self.env)
        try:
            status = test.wait(timeout=self.deadline)
        except subprocess.TimeoutExpired:
            # Qt Test prints its stack on SIGABRT, then the session ends as on any failure.
            test.send_signal(signal.SIGABRT)
            try:
                test.wait(timeout=30)
            except subprocess.TimeoutExpired:
                test.kill()
                test.wait()
            print("wayland_session: %s took over %d s, stopped" % (argv[0], self.deadline),
                  file=sys.stderr)
            return 1
        if status < 0:
            return 128 - status
        return status

    def close(self):
        # The test first, then weston, then its display; then whatever they left, which came to
        # the runner as their subreaper, until none is left.
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self.processes = []
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                wait_for(lambda: not self._end_children(sig), 5, "the session's processes to end")
                break
            except Failure:
                pass
        _reap()
        if self.dir:
            if os.environ.get("FEUILLE_KEEP_WAYLAND_DIR"):
                print("session files kept in", self.dir, file=sys.stderr)
            else:
                shutil.rmtree(self.dir, ignore_errors=True)
            self.dir = None

    @staticmethod
    def _end_children(sig):
        _reap()
        left = _children()
        for pid in left:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        return left


def main(args):
    size = (1280, 1024)
    deadline = 270
    while args and args[0].startswith("--"):
        option = args.pop(0)
        if option == "--size" and args:
            width, _, height = args.pop(0).partition("x")
            size = (int(width), int(height))
        elif option == "--deadline" and args:
            deadline = int(args.pop(0))
        else:
            args = []
    if not args:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    def stopped(number, _):
        raise Failure("stopped by signal %d" % number)

    # Stopped from outside (ctest's time limit, ^C), the session still ends what it started.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, stopped)
    try:
        with Session(size, deadline) as session:
            status = session.run(args)
    except Skip as e:
        print("SKIPPED:", e, file=sys.stderr)
        return SKIPPED
    except Failure as e:
        print("wayland_session:", e, file=sys.stderr)
        return 1
    # The runner's own 77 means skipped: a program's 77 (Qt Test's count of failures) is not.
    return 1 if status == SKIPPED else status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
