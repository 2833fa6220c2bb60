"""The app as a screen reader gets it from the accessibility bus: a snapshot of
the objects that show, and a person's click on one of them."""

import subprocess
import time

import pyatspi

APP_NAME = "CandleCalc"

# Roles a person acts on; a screen reader announces each by its name.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LINK, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
}


class TreeError(Exception):
    pass


class Node:
    """One object of the tree as it was when the snapshot was taken."""

    def __init__(self, accessible, parent, states):
        self.accessible = accessible
        self.parent = parent
        self.states = states
        self.path = accessible.path
        self.role = accessible.getRole()
        self.role_name = accessible.getRoleName()
        self.name = (accessible.name or "").strip()
        self.children = []

    @property
    def is_control(self):
        return self.role in CONTROL_ROLES

    def has(self, state):
        return state in self.states

    @property
    def showing(self):
        return self.has(pyatspi.STATE_SHOWING)

    @property
    def enabled(self):
        return self.has(pyatspi.STATE_ENABLED) and self.has(pyatspi.STATE_SENSITIVE)

    def ancestors(self):
        node = self.parent
        while node is not None:
            yield node
            node = node.parent

    def describe(self):
        return f'{self.role_name} "{self.name}"'


class Snapshot:
    """Every visible object of the app's window. An object that is not visible
    hides all it holds, so the walk does not go below it."""

    def __init__(self, app):
        self.nodes = []
        self._walk(app, None)

    def _walk(self, accessible, parent):
        try:
            states = set(accessible.getState().getStates())
            if parent is not None and pyatspi.STATE_VISIBLE not in states:
                return
            node = Node(accessible, parent, states)
        except Exception:  # the object went away while the tree was read
            return
        self.nodes.append(node)
        if parent is not None:
            parent.children.append(node)
        for index in range(accessible.childCount):
            try:
                child = accessible.getChildAtIndex(index)
            except Exception:
                continue
            if child is not None:
                self._walk(child, node)

    def controls(self):
        return [node for node in self.nodes if node.is_control]

    def named(self, name, role=None):
        return [node for node in self.nodes if node.name == name and (role is None or node.role == role)]

    def paths(self):
        return {node.path for node in self.nodes}


def find_app(timeout=30):
    """The app on the bus, once its window has something in it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == APP_NAME and app.childCount > 0 and app[0].childCount > 0:
                    return app
        except Exception:
            pass
        time.sleep(0.25)
    raise TreeError(f"no application named {APP_NAME} with a window on the accessibility bus within {timeout} s")


def wait_for(app, condition, what, timeout=10):
    """A snapshot for which condition holds, polled; fails naming what it waited for."""
    deadline = time.monotonic() + timeout
    while True:
        snapshot = Snapshot(app)
        if condition(snapshot):
            return snapshot
        if time.monotonic() > deadline:
            shown = ", ".join(node.describe() for node in snapshot.controls()) or "no control"
            raise TreeError(f"waited {timeout} s for {what}; showing: {shown}")
        time.sleep(0.2)


def settle(app, timeout=5):
    """A snapshot once two readings in a row name the same objects (animations have ended)."""
    deadline = time.monotonic() + timeout
    before = Snapshot(app)
    while True:
        time.sleep(0.3)
        now = Snapshot(app)
        same = [(n.path, n.name, n.showing) for n in now.nodes] == [(n.path, n.name, n.showing) for n in before.nodes]
        if same or time.monotonic() > deadline:
            return now
        before = now


def still_extents(node, timeout=3):
    """Where the node shows once two readings in a row agree: an animation
    (a card folding, a list scrolling back) may still be carrying it, and a
    person taps what has come to rest."""
    component = node.accessible.queryComponent()
    deadline = time.monotonic() + timeout
    before = tuple(component.getExtents(pyatspi.DESKTOP_COORDS))
    while True:
        time.sleep(0.15)
        now = tuple(component.getExtents(pyatspi.DESKTOP_COORDS))
        if now == before or time.monotonic() > deadline:
            return now
        before = now


def click(node):
    """A person's click at the middle of what the node shows."""
    if not node.showing:
        raise TreeError(f"{node.describe()} is not on the screen, so a person cannot tap it")
    x, y, width, height = still_extents(node)
    if width <= 0 or height <= 0:
        raise TreeError(f"{node.describe()} has no size on the screen ({width} x {height})")
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"],
                   check=True, timeout=10)


def type_text(text):
    """Keys as a person types them, into whatever has the keyboard."""
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True, timeout=30)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)
