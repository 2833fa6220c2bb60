#!/usr/bin/python3
"""Starts the app as it ships, without and with --test-ads, on an X server of
its own with an accessibility bus, and checks what a person gets of the
sandbox ad networks: without the option no ad at all, neither the banner over
the menu nor the interstitial over the first calculator opened; with it both.

    ads_check.py APP

Each case runs in a process of its own (ads_check.py APP --case ARGS...). The exit status is 0 only when every case holds. Needs what
screen_reader_check.py needs (scripts/setup installs it)."""

import os
import subprocess
import sys
import time

# Its modules are read from the source tree; caching their bytecode there
# would leave the tree changed by every run.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from screenreader.session import Session, SessionError  # noqa: E402

BANNER = "Test ad banner"
CLOSE_INTERSTITIAL = "Close test ad"
WEIGHT_CALCULATOR = "Wax & oil calculator"
WEIGHT_SCREEN = "How the calculator works"

# The arguments, and whether the test ads show.
CASES = [
    ([], False),
    (["--test-ads"], True),
]


def appears(app, name, seconds):
    """Whether a showing node named name appears within seconds. The sandbox
    networks answer a second after they are asked, so a few seconds are ample."""
    from screenreader.tree import Snapshot
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if any(node.showing for node in Snapshot(app).named(name)):
            return True
        time.sleep(0.2)
    return False


def ads_seen(app):
    """Whether the banner shows over the menu, and the interstitial over the
    weight calculator, the first calculator opened."""
    from screenreader.tree import click, wait_for
    from screenreader.walk import Walk
    banner = appears(app, BANNER, 5)
    click(Walk(app, print).node(WEIGHT_CALCULATOR))
    wait_for(app, lambda s: any(n.showing for n in s.named(WEIGHT_SCREEN) + s.named(CLOSE_INTERSTITIAL)),
             f'"{WEIGHT_SCREEN}" after tapping "{WEIGHT_CALCULATOR}"')
    interstitial = appears(app, CLOSE_INTERSTITIAL, 4)
    return banner, interstitial


def one_case(app, args):
    """Prints whether each test ad shows with args; exits 0 when it could look."""
    try:
        with Session(app, args) as session:
            # pyatspi binds to the first session's bus, so each case runs in a process of its own.
            from screenreader.tree import TreeError, find_app
            try:
                banner, interstitial = ads_seen(find_app())
            except TreeError as error:
                print(f"ads check: {error}\n{session.log}", file=sys.stderr)
                return 1
    except SessionError as error:
        print(f"ads check: could not start: {error}", file=sys.stderr)
        return 1
    print(f"banner={int(banner)} interstitial={int(interstitial)}")
    return 0


def main(argv):
    if len(argv) >= 3 and argv[2] == "--case":
        return one_case(os.path.abspath(argv[1]), argv[3:])
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    app = os.path.abspath(argv[1])
    faults = []
    for args, shown in CASES:
        command = " ".join(["candlecalc"] + args)
        run = subprocess.run([sys.executable, os.path.abspath(__file__), app, "--case"] + args,
                             capture_output=True, text=True, timeout=300)
        sys.stderr.write(run.stderr)
        if run.returncode != 0:
            faults.append(f"{command}: the check could not look")
            continue
        seen = dict(item.split("=") for item in run.stdout.split())
        for what, key in (("the test banner", "banner"), ("the test interstitial", "interstitial")):
            showing = seen[key] == "1"
            line = f"{command}: {what} {'shows' if showing else 'does not show'}"
            print(line)
            if showing != shown:
                faults.append(line)
    if faults:
        print("\nads check: faults:", file=sys.stderr)
        for fault in faults:
            print(f"  {fault}", file=sys.stderr)
        return 1
    print("ads check: no test ad without --test-ads, both with it")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
