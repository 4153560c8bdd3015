"""Runs a program until it writes a line holding TEXT on its standard error, then ends it: passes
when the line came, fails when the program ended without it. The wait is for the line, however
long the machine takes; ctest's time limit stops a program that never says it.

usage: said_on_stderr.py TEXT PROGRAM [ARGUMENT...]
"""
import signal
import subprocess
import sys


def main():
    text, argv = sys.argv[1], sys.argv[2:]
    with subprocess.Popen(argv, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                          start_new_session=True) as program:
        try:
            for line in program.stderr:
                said = line.decode("utf-8", errors="replace")
                sys.stderr.write(said)
                if text in said:
                    print("said:", said.strip())
                    return 0
            print("the program ended, status %d, without saying: %s" % (program.wait(), text))
            return 1
        finally:
            if program.poll() is None:
                program.send_signal(signal.SIGTERM)
                program.wait()


if __name__ == "__main__":
    sys.exit(main())
