"""Starts gasfill on the X server and session bus of the environment, calculates
through the keyboard as a user does, and prints what assistive technology reads
from the result and range displays over AT-SPI:
    announced<TAB>NAME    for each name change the program announced, in order
    display<TAB>NAME<TAB>TEXT    for each display, after the calculation
Usage: displays_over_atspi.py PROGRAM"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

CAPTIONS = ("温度范围下限", "临界温度", "密度", "允许充装量")


def pump(seconds, until=lambda: False):
    """Runs the GLib loop, which delivers AT-SPI events, for up to `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return until()


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


def displays(app):
    for node in descendants(app):
        if node.get_role() != Atspi.Role.LABEL:
            continue
        name = node.get_name()
        if not name.startswith(CAPTIONS):
            continue
        if "Text" not in node.get_interfaces():
            yield name, "(no text)"
        else:
            yield name, Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout.split()


def has_focus(pid):
    """True once the program's window has the keyboard focus."""
    try:
        return xdotool("getwindowfocus")[0] in xdotool("search", "--pid", str(pid))
    except subprocess.CalledProcessError:
        return False


def main():
    Atspi.init()
    announced = []

    # Qt's event names the display; its name is asked afresh, not from the cache.
    def on_name_changed(event):
        if event.source is None:
            return
        event.source.clear_cache()
        name = event.source.get_name()
        if name.startswith(CAPTIONS):
            announced.append(name)

    listener = Atspi.EventListener.new(on_name_changed)
    listener.register("object:property-change:accessible-name")

    program = subprocess.Popen([sys.argv[1]])
    try:
        app = None
        if not pump(30, lambda: (app := application(program.pid)) is not None):
            sys.exit("the program never appeared on the accessibility bus")
        app = application(program.pid)
        # A tree with four displays in it: the window is up.
        if not pump(30, lambda: len(list(displays(app))) == 4):
            sys.exit("the four displays never appeared over AT-SPI")
        if not pump(30, lambda: has_focus(program.pid)):
            sys.exit("the window never got the focus")
        # The gas box has the focus from the start. R290 is propane's number,
        # and the completer offers 丙烷 for it (typing ASCII only: xdotool
        # remaps a key for other characters).
        xdotool("type", "--delay", "40", "R290")
        xdotool("key", "Down", "Return", "Tab", "ctrl+a")
        xdotool("type", "--delay", "40", "60")
        xdotool("key", "Tab", "ctrl+a")
        xdotool("type", "--delay", "40", "47")
        xdotool("key", "Return")
        pump(30, lambda: any(name.startswith("允许充装量 ") for name in announced))
        for name, value in displays(app):
            print(f"display\t{name}\t{value}")
        # A changed volume clears the results, which is announced too.
        xdotool("key", "BackSpace")
        pump(10, lambda: announced[-1:] == ["允许充装量"])
        for name in announced:
            print(f"announced\t{name}")
    finally:
        program.terminate()
        program.wait()


main()
