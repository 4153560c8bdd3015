"""The program's start in environments where the toolkit cannot start as asked, each as a user
would meet it, with no display of the machine's own:

- no display to be reached, for each way of naming one: the program ends at once with status 1
  and one line in French on standard error, not Qt's lines and an abort with its core dump;
- a scale factor for the whole window that is no positive number within reason: one line says it
  is left out, and the program goes on (offscreen); it is ended once the line came.

usage: start_check.py PROGRAM. Exit status 0 when every case held.
"""
import os
import signal
import subprocess
import sys
import tempfile

UNREACHABLE = "aucun affichage n'a pu être joint"
SCALE_LEFT_OUT = "n'est pas un facteur d'échelle de 0,25 à 8 : il est ignoré."


def environment(changes):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
    env.update(changes)
    return env


def unreachable(program, runtime):
    cases = [
        ("an X display no server holds", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":639"}, []),
        ("a display name X cannot read", {"DISPLAY": "no:such:display"}, []),
        ("no display at all", {}, []),
        ("-display naming no server", {"DISPLAY": ":0"}, ["-platform", "xcb", "-display", ":639"]),
        ("Wayland without a compositor", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-639",
                                          "XDG_RUNTIME_DIR": runtime}, []),
    ]
    failures = []
    for what, changes, arguments in cases:
        out = subprocess.run([program] + arguments, env=environment(changes), capture_output=True,
                             stdin=subprocess.DEVNULL, timeout=60)
        said = out.stderr.decode("utf-8", errors="replace")
        lines = said.splitlines()
        if out.returncode != 1 or len(lines) != 1 or UNREACHABLE not in lines[0]:
            failures.append("%s: status %d, standard error:\n%s" % (what, out.returncode, said))
        else:
            print("%-36s status 1: %s" % (what + ":", lines[0]))
    return failures


def scale_left_out(program, factor):
    env = environment({"QT_QPA_PLATFORM": "offscreen", "QT_SCALE_FACTOR": factor})
    with subprocess.Popen([program], env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                          stdin=subprocess.DEVNULL, start_new_session=True) as run:
        try:
            for line in run.stderr:
                said = line.decode("utf-8", errors="replace").strip()
                if SCALE_LEFT_OUT in said:
                    print("%-36s %s" % ("QT_SCALE_FACTOR=%s:" % factor, said))
                    return []
            return ["QT_SCALE_FACTOR=%s: the program ended, status %d, without saying it is left out"
                    % (factor, run.wait())]
        finally:
            if run.poll() is None:
                run.send_signal(signal.SIGTERM)
                run.wait()


def main(program):
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        failures = unreachable(program, runtime)
    for factor in ("0", "-2", "1e9", "nan", "deux"):
        failures += scale_left_out(program, factor)
    for f in failures:
        print("FAIL:", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
