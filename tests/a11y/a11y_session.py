"""A private desktop session for accessibility checks: a virtual X display, a D-Bus session
bus with the accessibility bus on it, optionally Orca, and the program under test.

Every process started here runs in a process group of its own and is ended when the session
closes, whatever happened in between, with every process that left its group on the way.
"""
import os
import pty
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Failure(Exception):
    pass


class Skip(Exception):
    """The check cannot run here; the session ends whatever it had started."""


SKIPPED = 77  # the exit status ctest takes as "skipped"

# A check ends itself this many seconds after its session opened, under the 300 s ctest gives it
# (tests/a11y/CMakeLists.txt): ctest's own time limit kills without a word, and a session killed
# so leaves its files, and perhaps its speech server, behind.
DEADLINE = 270


def running_orcas():
    """Orca processes of this user, as Orca finds them (`pgrep -u UID -x orca`): an Orca started
    where it sees one refuses to run, and with --replace it would end it."""
    out = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return [int(pid) for pid in out.stdout.split()]


def own_pid_namespace():
    """The command that runs a program in a PID namespace of its own, with its own /proc: there
    Orca sees no other process of the user (the user's own screen reader, another check's), so
    it neither refuses to start nor ends them; and when the namespace's first process ends, the
    kernel ends every process left in it (Orca's speech server). Root makes one directly, another
    user inside a user namespace of their own, mapped to themselves. Raises Skip where the system
    allows neither."""
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.geteuid() != 0:
        command[1:1] = ["--user", "--map-current-user"]
    try:
        tried = subprocess.run(command + ["true"], capture_output=True, text=True, timeout=30)
    except (OSError, subprocess.TimeoutExpired) as e:
        tried = subprocess.CompletedProcess(command, 1, "", str(e))
    if tried.returncode != 0:
        raise Skip("Orca needs a PID namespace of its own, beside any other Orca of this user, "
                   "and this system refuses one (%s): %s"
                   % (" ".join(command), tried.stderr.strip() or "status %d" % tried.returncode))
    return command


def wait_for(predicate, timeout, what):
    """Polls `predicate` until it returns something true; raises Failure after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


class Session:
    def __init__(self, program, orca=False):
        self.program = program
        self.with_orca = orca
        self.processes = []
        self.home = tempfile.mkdtemp(prefix="feuille-a11y-")
        self.orca_log = os.path.join(self.home, "orca.log")
        self.env = None
        self._orca_pty = None
        self._orca_lock = threading.Lock()
        self._orca_bytes = b""

    # ---- processes ----

    def _start(self, argv, env=None, **kwargs):
        p = subprocess.Popen(argv, env=env or self.env, start_new_session=True, **kwargs)
        self.processes.append(p)
        return p

    def __enter__(self):
        def out_of_time(*_):
            raise Failure(f"the check took over {DEADLINE} s")

        signal.signal(signal.SIGALRM, out_of_time)
        signal.alarm(DEADLINE)
        try:
            self._open()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _open(self):
        namespace = own_pid_namespace() if self.with_orca else None
        # The user's display, buses, sound and speech servers stay out of the session.
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                             "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                             "PULSE_SERVER", "SPEECHD_ADDRESS")}
        runtime = os.path.join(self.home, "run")
        os.makedirs(runtime, mode=0o700)
        base.update(HOME=self.home, XDG_RUNTIME_DIR=runtime,
                    XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                    XDG_DATA_HOME=os.path.join(self.home, "data"),
                    XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                    LANG="fr_FR.UTF-8" if _has_locale("fr_FR.utf8") else "C.UTF-8",
                    NO_AT_BRIDGE="0", GTK_MODULES="")
        _write_silent_speech(self.home, base["XDG_CONFIG_HOME"])

        # The display: Xvfb tells its number once it is ready.
        r, w = os.pipe()
        self._start(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                    env=base, pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        base["DISPLAY"] = ":" + number

        # The session bus: the accessibility bus launcher is started on it by activation.
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          env=base, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("dbus-daemon did not start")
        base["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env = base
        self._start([AT_SPI_BUS_LAUNCHER, "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: self._a11y_bus_address(), 10, "the accessibility bus")

        if self.with_orca:
            # Orca writes its debug log through a buffer that fills before it is written out;
            # to a terminal it writes each line at once. So the log goes to a pseudo-terminal,
            # whose other end is copied into the log file as it comes.
            master, slave = pty.openpty()
            tty.setraw(slave)
            self._orca_pty = (master, slave)
            threading.Thread(target=self._copy_orca_log, args=(master,), daemon=True).start()
            # In its own PID namespace, and without --replace: Orca sees no other Orca of the
            # user's, and could end none if it did.
            orca = self._start(namespace + ["orca", "--debug-file=" + os.ttyname(slave)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

            def launched():
                if orca.poll() is not None:
                    raise Failure("Orca ended at start, status %d" % orca.returncode)
                # Logged once Orca has found no other Orca.
                return "About to launch Orca" in self.orca_text()

            wait_for(launched, 30, "Orca to start")

        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1")
        self.app = self._start([self.program], env=env, stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(self.home, "program.err"), "w"))
        # There is no window manager: the window gets the keyboard focus by hand.
        out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "KORENDAI"],
                             env=self.env, capture_output=True, text=True, timeout=30)
        self.window = out.stdout.split()[0]
        self.xdotool("windowfocus", "--sync", self.window)

    def _a11y_bus_address(self):
        out = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             env=self.env, capture_output=True, text=True)
        return out.stdout.strip() if out.returncode == 0 else None

    def close(self):
        signal.alarm(0)
        # Each process started here leads its group, whose number is safe to signal until the
        # leader is waited for. A daemon leaves its group (the speech server Orca spawns does, and
        # may ignore SIGTERM): it is known by the session's private HOME in its environment.
        mark = b"HOME=" + os.fsencode(self.home)

        def ended():
            return all(p.poll() is not None for p in self.processes) and not _marked(mark)

        for sig in (signal.SIGTERM, signal.SIGKILL):
            for p in self.processes:
                if p.returncode is None:
                    try:
                        os.killpg(p.pid, sig)
                    except ProcessLookupError:
                        pass
            _marked(mark, sig)
            try:
                wait_for(ended, 5, "the session's processes to end")
                break
            except Failure:
                pass
        for p in self.processes:
            p.wait()
        self.processes = []
        if self._orca_pty:
            for fd in self._orca_pty:
                os.close(fd)
            self._orca_pty = None
        if os.environ.get("FEUILLE_KEEP_A11Y_HOME"):
            print("session files kept in", self.home)
        else:
            shutil.rmtree(self.home, ignore_errors=True)

    # ---- Orca ----

    def _copy_orca_log(self, master):
        with open(self.orca_log, "ab") as log:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                log.write(chunk)
                log.flush()
                with self._orca_lock:
                    self._orca_bytes += chunk

    def orca_text(self):
        with self._orca_lock:
            return self._orca_bytes.decode("utf-8", errors="replace")

    # ---- keys ----

    def visible_windows(self, name_pattern):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern],
                             env=self.env, capture_output=True, text=True)
        return out.stdout.split()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def _on_bus(self, name, body):
        """Runs `body` (Python lines indented for the loop, with `found` the program's accessible
        object of that name) in a client of the accessibility bus; what it printed."""
        code = (
            "import sys, pyatspi\n"
            "for app in pyatspi.Registry.getDesktop(0):\n"
            "    if app is not None and app.name == 'Feuille':\n"
            "        found = pyatspi.findDescendant(app, lambda o: o is not None and o.name == sys.argv[1])\n"
            "        if found is not None:\n"
            + body +
            "        break\n")
        return subprocess.run([sys.executable, "-c", code, name], env=self.env, capture_output=True,
                              text=True, timeout=60)

    def press(self, name):
        """Presses the program's button of that name through the accessibility bus, as a voice
        control tool does."""
        out = self._on_bus(name,
                           "            action = found.queryAction()\n"
                           "            for i in range(action.nActions):\n"
                           "                if action.getName(i).lower() == 'press':\n"
                           "                    action.doAction(i)\n"
                           "                    print('pressed')\n")
        if "pressed" not in out.stdout:
            raise Failure("could not press %r on the accessibility bus: %s" % (name, out.stderr.strip()))

    def extents(self, name):
        """Where the program's accessible object of that name stands on the screen, as an
        assistive tool reads it: x, y, width and height."""
        out = self._on_bus(name,
                           "            e = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)\n"
                           "            print(e.x, e.y, e.width, e.height)\n")
        numbers = out.stdout.split()
        if len(numbers) != 4:
            raise Failure("no place for %r on the accessibility bus: %s" % (name, out.stderr.strip()))
        return tuple(int(n) for n in numbers)


def _marked(mark, sig=None):
    """How many processes have `mark` among their environment's entries; sends them `sig`."""
    found = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            fd = os.pidfd_open(int(pid))
        except OSError:
            continue
        # The environment is read once the pidfd holds the process: if the number has passed to
        # another process meanwhile, the signal reaches no one.
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                if mark in f.read().split(b"\0"):
                    found += 1
                    if sig:
                        signal.pidfd_send_signal(fd, sig)
        except OSError:  # another user's, or ended
            pass
        finally:
            os.close(fd)
    return found


def _write_silent_speech(home, config):
    """The session's speech server has speech-dispatcher's dummy module alone: no voice is loaded,
    whatever is installed, so nothing waits for a sound server that the session lacks. Orca logs
    what it says all the same. The dummy plays a recorded notice at each utterance through ALSA
    (its module needs an audio output to start, too): ALSA's default device discards it."""
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
        f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "alsa"\n')
    with open(os.path.join(home, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\n")


def _has_locale(name):
    out = subprocess.run(["locale", "-a"], capture_output=True, text=True)
    return name in out.stdout.split()
