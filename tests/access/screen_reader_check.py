#!/usr/bin/python3
"""Starts the app as it ships on an X server of its own with an accessibility
bus, walks every screen with real clicks, and checks what a screen reader gets:
every showing control named, no two controls of a screen named alike, the
menu's entries a list, nothing beneath an open overlay in the tree.

    screen_reader_check.py APP

Prints each screen's controls as the bus names them and every fault; the exit
status is 0 only when there is none. Needs the Debian packages xvfb,
at-spi2-core, dbus-x11, python3-pyatspi and xdotool (scripts/setup)."""

import os
import sys

# Its modules are read from the source tree; caching their bytecode there
# would leave the tree changed by every run.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from screenreader.session import Session, SessionError  # noqa: E402


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    app = os.path.abspath(argv[1])
    log = ""
    try:
        with Session(app) as session:
            # pyatspi finds the accessibility bus through the session's
            # environment, so it is loaded once the session is up.
            from screenreader import route
            from screenreader.tree import TreeError, find_app
            from screenreader.walk import Walk
            try:
                walk = Walk(find_app(), lambda line: print(line, flush=True))
            except TreeError as error:
                print(f"screen-reader check: {error}; a screen reader gets nothing", file=sys.stderr)
                print("\nthe app's output:\n" + session.log, file=sys.stderr)
                return 1
            try:
                route.run(walk)
            except TreeError as error:
                walk.faults.append(f"the walk stopped: {error}")
            if not session.app_running():
                walk.faults.append("the app ended during the walk")
            faults = walk.finish()
            log = session.log
    except SessionError as error:
        print(f"screen-reader check: could not start: {error}", file=sys.stderr)
        return 1
    except Exception as error:  # a bus that stopped answering, for one
        print(f"screen-reader check: {type(error).__name__}: {error}", file=sys.stderr)
        return 1
    if faults:
        print(f"\nscreen-reader check: {len(faults)} fault(s):", file=sys.stderr)
        for fault in faults:
            print(f"  {fault}", file=sys.stderr)
        if log.strip():
            print("\nthe app's output:\n" + log, file=sys.stderr)
        return 1
    print(f"screen-reader check: {walk.screens} screens, no fault")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
