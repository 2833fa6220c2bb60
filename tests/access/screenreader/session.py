"""A desktop of its own for one run of the app: an X server (Xvfb), a D-Bus
session bus from which the accessibility bus starts, and the app on them with
a fresh data folder. Everything it starts is stopped again, also on failure."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN = "600x1000x24"


class SessionError(Exception):
    pass


def _read_line(stream, timeout, what):
    """The first line the process writes to stream, waiting at most timeout seconds."""
    deadline = time.monotonic() + timeout
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            raise SessionError(f"{what} said nothing within {timeout} s")
        chunk = os.read(stream.fileno() if hasattr(stream, "fileno") else stream, 256)
        if not chunk:
            raise SessionError(f"{what} ended before it was ready")
        data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


def _die_with_parent():
    """Run in each child before it starts: it gets SIGTERM should this script
    be killed (a test runner's timeout), so no X server or bus outlives it."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def _stop(process, timeout=5):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait(timeout)
    except ProcessLookupError:
        pass


class Session:
    def __init__(self, app, args=("--test-ads",)):
        self.app = app
        # By default the sandbox's test ads, so that the check sees what lies under one.
        self.args = list(args)
        self.folder = None
        self.env = None
        self._xvfb = None
        self._dbus = None
        self._app = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    @property
    def log(self):
        """What the app wrote so far."""
        try:
            with open(os.path.join(self.folder, "app.log"), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def app_running(self):
        return self._app is not None and self._app.poll() is None

    def _start(self):
        for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"):
            if not shutil.which(tool):
                raise SessionError(f"{tool} is missing (scripts/setup installs it)")
        self.folder = tempfile.mkdtemp(prefix="candle-screen-reader-")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        data = os.path.join(self.folder, "data")
        os.mkdir(data)

        # Each process leads its own group, so that stopping it also stops
        # what it started (the bus starts the accessibility bus and registry).
        read_end, write_end = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        try:
            display = _read_line(read_end, 20, "Xvfb")
        finally:
            os.close(read_end)

        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "QML", "DBUS_", "AT_SPI", "WAYLAND"))}
        env.update(DISPLAY=f":{display}", XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
        self._dbus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, start_new_session=True,
            preexec_fn=_die_with_parent)
        env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(self._dbus.stdout, 20, "dbus-daemon")
        self.env = env

        # What a screen reader does when it starts: the session's accessibility
        # status says so, and applications open their accessibility bridge.
        subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--reply-timeout=20000", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
             "string:ScreenReaderEnabled", "variant:boolean:true"],
            env=env, check=True, stdout=subprocess.DEVNULL, timeout=30)

        app_env = dict(env, QT_QPA_PLATFORM="xcb")
        with open(os.path.join(self.folder, "app.log"), "wb") as log:
            self._app = subprocess.Popen([self.app, "--data-dir", data] + self.args, env=app_env, cwd=self.folder,
                                         stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
                                         preexec_fn=_die_with_parent)
        os.environ.update(env)

    def close(self):
        _stop(self._app)
        _stop(self._dbus)
        _stop(self._xvfb)
        self._app = self._dbus = self._xvfb = None
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None
