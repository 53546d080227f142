#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""The program as Orca meets it: started on its own, found through the AT-SPI registry by its
name, read and worked from this process through AT-SPI alone. Run under on-xvfb and on-atspi.
Usage: tst_atspi.py PROGRAM"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from suite import check, expected, failures, stop  # noqa: E402

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    sys.exit(f"tst_atspi: {error}: bash tools/setup --tests installs python3-pyatspi")


APP_NAME = "kavardashka"
PLAYER_TITLE = "Кавардашка"
ABOUT_TITLE = 'О мульте "Кавардашка"'
BUTTONS = ["Играть", "Пауза", "Стоп"]
LENGTH_NAME = "Прошло времени / Всего времени"
START_TEXT = "00:00/" + expected("LABEL_TOTAL")
FRAME_COUNT = int(expected("FRAME_COUNT"))
FULL_TWIPS = float(expected("FULL_TWIPS"))


def pump(seconds, until=lambda: False):
    """Lets AT-SPI's events in for at most `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def find_application():
    def found():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == APP_NAME:
                return app
        return None

    application = None

    def look():
        nonlocal application
        application = found()
        return application is not None

    pump(15, look)
    return application


def walk(node, depth=0):
    yield node
    if depth < 4:
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                yield from walk(child, depth + 1)


def action_index(node, name):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == name:
            return index
    return -1


def text_of(node):
    return node.queryText().getText(0, -1)


def top_level(app, role):
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        try:
            if child is not None and child.getRole() == role:
                return child
        except GLib.GError:
            # A window that closed between the count and the question is not there.
            continue
    return None


def read_about(app, pictures, events):
    """The About dialog, opened as a screen reader user would: the menu action of the picture on
    show, then the menu's item."""
    if not check(len(pictures) == 1 and action_index(pictures[0], "ShowMenu") >= 0,
                 "the picture on show has a ShowMenu action"):
        return
    pictures[0].queryAction().doAction(action_index(pictures[0], "ShowMenu"))
    menu_item = None

    # A popup is no child of the application's: a screen reader meets it as it comes on.
    def menu_shown():
        nonlocal menu_item
        for kind, role, _, source in events:
            if kind == "object:state-changed:showing" and role == pyatspi.ROLE_POPUP_MENU:
                items = [source.getChildAtIndex(index) for index in range(source.childCount)]
                menu_item = next((item for item in items if item.name == "О Мульте"), None)
        return menu_item is not None

    if not check(pump(5, menu_shown), "ShowMenu on the picture opens its menu with «О Мульте»"):
        return
    menu_item.queryAction().doAction(action_index(menu_item, "Press"))
    dialog = None

    def dialog_shown():
        nonlocal dialog
        dialog = top_level(app, pyatspi.ROLE_DIALOG)
        return dialog is not None

    if not check(pump(5, dialog_shown), "the menu's item opens a dialog"):
        return
    check(dialog.name == ABOUT_TITLE, f"the dialog is named by its caption ({dialog.name})")
    nodes = list(walk(dialog))
    faces = sorted((node.getRoleName(), node.name) for node in nodes[1:])
    links = [name for role, name in faces if role == "link"]
    check(len(links) == 2 and any(name.startswith("http://") for name in links)
          and any("@" in name and "/" not in name for name in links),
          f"the site and the mail address are links named by their text ({links})")
    check(("image", "Телевизор") in faces, "the television is an image")
    texts = [name for role, name in faces if role == "label"]
    check(len(texts) == 2 and any(name.startswith("Название мульта: ") for name in texts)
          and any(name.startswith("Описание мульта: ") for name in texts),
          "the title and description are labels")
    ok = [node for node in nodes if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "OK"]
    if not check(len(ok) == 1, "OK is a push button"):
        return
    check(ok[0].getState().contains(pyatspi.STATE_IS_DEFAULT), "OK is the default button")
    ok[0].queryAction().doAction(action_index(ok[0], "Press"))
    check(pump(5, lambda: top_level(app, pyatspi.ROLE_DIALOG) is None), "Press on OK closes it")


def main():
    program = subprocess.Popen([sys.argv[1]])
    events = []
    try:
        app = find_application()
        if not check(app is not None, f"the registry lists the application {APP_NAME!r}"):
            return
        nodes = list(walk(app))
        by_role = {}
        for node in nodes:
            by_role.setdefault(node.getRole(), []).append(node)
        buttons = {node.name: node for node in by_role.get(pyatspi.ROLE_PUSH_BUTTON, [])}
        for name in BUTTONS:
            check(name in buttons, f"{name!r} is a push button")
            if name in buttons:
                check(action_index(buttons[name], "Press") >= 0, f"{name!r} has a Press action")
        links = [node.name for node in by_role.get(pyatspi.ROLE_LINK, [])]
        check(links == ["Перейти на сайт создателя"], f"the banner is a link (links: {links})")
        showing = [node for node in by_role.get(pyatspi.ROLE_IMAGE, [])
                   if node.getState().contains(pyatspi.STATE_SHOWING)]
        check([(node.name, node.description) for node in showing]
              == [("Кавардашка", f"кадр 1 из {FRAME_COUNT}")],
              "one picture on show, named with the title, its frame in the description")
        labels = [node for node in by_role.get(pyatspi.ROLE_LABEL, []) if node.name == LENGTH_NAME]
        bars = by_role.get(pyatspi.ROLE_PROGRESS_BAR, [])
        if not (check(len(labels) == 1, "the time label is a label named by what it shows")
                and check(len(bars) == 1, "the progress bar is a progress bar")
                and check("Играть" in buttons and "Пауза" in buttons, "Play and Pause found")):
            return
        label, bar = labels[0], bars[0]
        check(text_of(label) == START_TEXT, f"the label's text reads {START_TEXT}")
        # Each character where it is drawn, inside the label: a review reads only placed text.
        extents = [label.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
                   for offset in range(len(START_TEXT))]
        box = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(all(width > 0 and height > 0 and box.x <= x and x + width <= box.x + box.width
                  and box.y <= y and y + height <= box.y + box.height
                  for x, y, width, height in extents)
              and [x for x, _, _, _ in extents] == sorted(x for x, _, _, _ in extents),
              f"the label's characters have their places in it ({extents[:2]}... in {box})")
        value = bar.queryValue()
        check((value.currentValue, value.maximumValue) == (15.0, FULL_TWIPS),
              f"the bar reads 15 of {FULL_TWIPS:g} twips ({value.currentValue} of {value.maximumValue})")

        def record(event):
            # A window's event brings its title, which is still there once the window is gone.
            window = event.type.startswith("window:")
            try:
                role, name = event.source.getRole(), event.source.name
            except GLib.Error:
                if not window:
                    return  # gone before it could be read: a closing dialog's controls
                role, name = None, None
            events.append((event.type, role, event.any_data if window else name, event.source))

        pyatspi.Registry.registerEventListener(record, "object:property-change",
                                               "object:state-changed:showing",
                                               "object:text-changed", "window:activate",
                                               "window:deactivate")
        # Qt learns from the registry that somebody listens, and only then tells.
        pump(1.0)

        play = buttons["Играть"]
        play.queryAction().doAction(action_index(play, "Press"))
        check(pump(5, lambda: text_of(label) != START_TEXT),
              f"Press on Play starts the cartoon: the label reads {text_of(label)}")
        # The state comes on as a notice, so we were heard.
        check(pump(5, lambda: any(kind.startswith("object:state-changed:showing")
                                  and role == pyatspi.ROLE_NOTIFICATION and name == "Играет"
                                  for kind, role, name, _ in events)),
              "the cartoon's start is told as a notice")
        told = [(kind, name) for kind, role, name, _ in events
                if role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PROGRESS_BAR)]
        check(told == [], f"nothing is told of the label or the bar as they move ({len(told)} events: "
                          f"{told[:3]})")
        check(bar.queryValue().currentValue > 15.0, "the bar's value grows")

        pause = buttons["Пауза"]
        pause.queryAction().doAction(action_index(pause, "Press"))
        pump(0.2)
        held = text_of(label)
        pump(0.5)
        check(text_of(label) == held, f"Press on Pause holds the cartoon at {held}")

        # The frame on show now is another one, and only it takes the right click.
        read_about(app, [node for node in walk(app) if node.getRole() == pyatspi.ROLE_IMAGE
                         and node.getState().contains(pyatspi.STATE_SHOWING)], events)
        # A screen reader announces the window that becomes active. Its menu leaves the player
        # active; About took the focus and gave it back: each told once each way, and nothing
        # else.
        pump(1.0)
        told = {}
        for kind, _, title, _ in events:
            if kind.startswith("window:"):
                told.setdefault(title, []).append(kind)
        check(told == {PLAYER_TITLE: ["window:deactivate", "window:activate"],
                       ABOUT_TITLE: ["window:activate", "window:deactivate"]},
              f"the player's and About's activations are told once each way ({told})")
        roles = {title: role for kind, role, title, _ in events
                 if kind.startswith("window:") and role is not None}
        check(roles == {PLAYER_TITLE: pyatspi.ROLE_FRAME, ABOUT_TITLE: pyatspi.ROLE_DIALOG},
              f"they are told as a frame and a dialog ({roles})")
    finally:
        stop(program)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main()
    sys.exit(1 if failures else 0)
