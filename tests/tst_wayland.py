# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""The program as a native Wayland client, under the compositor that on-wayland started: the hand
cursor, the window sizes it offers, the About dialog coming back, and a compositor that dies.
Usage: on-wayland weston|sway [--scale N] python3 tst_wayland.py PROGRAM"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from wayland_client import Program, wait_until, xdotool  # noqa: E402

PROGRAM = None
MAIN_TITLE = "Кавардашка"
ABOUT_TITLE = "О мульте \"Кавардашка\""
CLIENT = (224, 259)
ABOUT_CLIENT = (426, 467)
BANNER = (112, 185)      # the banner's middle, in the main window's client area
FRAME = (112, 80)        # the picture's
LINKS = {"lblWWW": (60, 74), "lblEMail": (60, 89)}  # inside each link's text
# The compositors that draw the windows' frames.
FRAMES = {"sway", "kwin"}
# The tooltip comes after Qt's wake-up delay of 700 ms.
TOOLTIP_WAIT = 3.0



def hand(ratio):
    """What the compositor must be sent for the hand: buffer size and scale, and the hot spot in
    the cursor surface's own coordinates (device pixels divided by the buffer scale); the
    program's own picture, no shape of the compositor's."""
    device = round(32 * ratio)
    scale = max(1, int(ratio))
    hot = (int(11 * ratio / scale + 0.5), int(4 * ratio / scale + 0.5))
    return {"size": (device, device), "scale": scale, "hot": hot, "shape": None}


class WaylandClient(unittest.TestCase):
    def setUp(self):
        # KAVARDASHKA_DESKTOP: the desktop the program is told it runs on, none by default.
        self.program = Program(PROGRAM,
                               {"XDG_CURRENT_DESKTOP": os.environ.get("KAVARDASHKA_DESKTOP")})
        self.addCleanup(self.program.close)
        self.compositor = os.environ["KAVARDASHKA_COMPOSITOR"]
        # The device pixel ratio: the output's scale times Qt's own factor.
        self.ratio = float(os.environ.get("KAVARDASHKA_SCALE", "1")) * float(
            os.environ.get("QT_SCALE_FACTOR", "1"))
        self.main = self.program.toplevel(MAIN_TITLE)
        self.program.geometry(self.main)
        # The pointer is moved in the output's scale: the compositor's must be the one asked for.
        self.assertEqual(self.program.told_output_scale(), self.program.output_scale(),
                         "the output's scale")
        self.origin = self.program.locate(self.main)

    def content_offset(self, window, client):
        """Where the client area sits in the window's surface: below Qt's title bar, if any."""
        _, _, width, height = self.program.geometry(window)
        side = (width - round(client[0] * self.qt_factor())) // 2
        return side, height - round(client[1] * self.qt_factor()) - side

    def qt_factor(self):
        return float(os.environ.get("QT_SCALE_FACTOR", "1"))

    def point(self, origin, window, client, at):
        """X display pixels of a point given in a window's client area."""
        left, top = self.content_offset(window, client)
        output = self.program.output_scale()
        return (round(origin[0] + (left + at[0] * self.qt_factor()) * output),
                round(origin[1] + (top + at[1] * self.qt_factor()) * output))

    def move(self, origin, window, client, at):
        xdotool("mousemove", *self.point(origin, window, client, at))

    def assertHand(self, where):
        """The hand, within a bounded wait: on entering a window the pointer first wears the
        window's arrow, which at scale 2 has the hand's size."""
        expected = hand(self.ratio)

        def shown():
            cursor = self.program.cursor()
            return cursor and {k: cursor[k] for k in expected}

        end = time.monotonic() + 3
        while shown() != expected and time.monotonic() < end:
            time.sleep(0.02)
        self.assertEqual(shown(), expected, where)

    def openAbout(self, again=False):
        """The dialog opened from the menu: a new window, unless it is `again` the one open."""
        since = self.program.mark()
        self.move(self.origin, self.main, CLIENT, FRAME)
        xdotool("click", 3)
        wait_until("the menu", lambda: self.program.find("xdg_popup", "configure", False,
                                                         since=since))
        # From the keyboard: weston still gives the pointer to a minimised window under it.
        xdotool("key", "Down", "Return")
        if again:
            wait_until("the menu to go", lambda: self.program.find(
                "xdg_popup", "destroy", True, since=since))
            return None
        return self.program.toplevel(ABOUT_TITLE, since)

    def test_hand_over_the_banner_and_after_its_tooltip(self):
        # Marked before the move: the tooltip may come before the hand has been read.
        since = self.program.mark()
        self.move(self.origin, self.main, CLIENT, BANNER)
        self.assertHand("the banner")
        wait_until("the banner's tooltip", lambda: self.program.find(
            "xdg_surface", "get_popup", True, since=since), TOOLTIP_WAIT + 5)
        time.sleep(0.5)
        self.assertHand("the banner, with its tooltip shown")

    def test_after_a_tooltip_the_about_dialog_keeps_its_arrow(self):
        # A tooltip wears the hand of the banner it explains; the windows made after it do not.
        since = self.program.mark()
        self.move(self.origin, self.main, CLIENT, BANNER)
        wait_until("the banner's tooltip", lambda: self.program.find(
            "xdg_surface", "get_popup", True, since=since), TOOLTIP_WAIT + 5)
        self.assertHand("the banner, with its tooltip shown")
        about = self.openAbout()
        self.program.geometry(about)
        origin = self.program.locate(about)
        expected = hand(self.ratio)
        for where, at in (("picture", (300, 300)), ("title", (200, 20))):
            with self.subTest(over=where):
                self.move(origin, about, ABOUT_CLIENT, at)
                # The pointer wears the window's cursor once it has entered; an arrow, which
                # differs from the hand at least by its hot spot.
                def arrow():
                    cursor = self.program.cursor()
                    return cursor and {k: cursor[k] for k in expected} != expected
                end = time.monotonic() + 3
                while not arrow() and time.monotonic() < end:
                    time.sleep(0.02)
                self.assertTrue(arrow(), f"the hand over the About dialog's {where}")

    def test_hand_over_the_about_links(self):
        about = self.openAbout()
        self.program.geometry(about)
        origin = self.program.locate(about)
        for name, at in LINKS.items():
            with self.subTest(link=name):
                # Soon after another tooltip, Qt shows the next one at once.
                since = self.program.mark()
                self.move(origin, about, ABOUT_CLIENT, at)
                self.assertHand(name)
                wait_until(f"{name}'s tooltip", lambda: self.program.find(
                    "xdg_surface", "get_popup", True, since=since), TOOLTIP_WAIT + 5)
                time.sleep(0.5)
                self.assertHand(f"{name}, with its tooltip shown")
                # Off the link, so the next one's tooltip is a new one. The tooltip goes a
                # moment later; until then it may lie over the next link and take the pointer.
                since = self.program.mark()
                self.move(origin, about, ABOUT_CLIENT, (300, 300))
                wait_until(f"{name}'s tooltip to go", lambda: self.program.find(
                    "xdg_popup", "destroy", True, since=since))

    def test_a_minimised_about_comes_back(self):
        about = self.openAbout()
        _, _, width, _ = self.program.geometry(about)
        origin = self.program.locate(about)
        since = self.program.mark()
        if self.compositor == "sway":
            # sway's minimised windows are in its scratchpad.
            subprocess.run(["swaymsg", f"[title=\"^{ABOUT_TITLE[:8]}\"] move scratchpad"],
                           check=True, timeout=10, capture_output=True)
        elif self.compositor == "kwin":
            # Breeze's title bar, which KWin draws above the window: minimise is left of close.
            output = self.program.output_scale()
            xdotool("mousemove", round(origin[0] + (width - 38) * output),
                    round(origin[1] - 14 * output))
            xdotool("click", 1)
        else:
            # Qt's own title bar: minimise is the third button from the right.
            output = self.program.output_scale()
            xdotool("mousemove", round(origin[0] + (width - 63) * output),
                    round(origin[1] + 15 * output))
            xdotool("click", 1)
        wait_until("the dialog to go", lambda: self.program.find(
            "wl_pointer", "leave", False, since=since))
        time.sleep(0.5)
        since = self.program.mark()
        self.openAbout(again=True)
        # Given the keyboard, and under the pointer: restored, raised and active. The dialog that
        # comes back is the last one titled so, where Qt maps it anew.
        def focused():
            surface = self.program.toplevel(ABOUT_TITLE)["surface"]
            return [m for m in self.program.find("wl_keyboard", "enter", False, since=since)
                    if m.object_arg(1) == surface]
        wait_until("the dialog's focus", focused)
        self.program.locate(self.program.toplevel(ABOUT_TITLE))
        # Once: a dialog mapped again on top of one that came back flashes and loses its place.
        self.assertEqual(self.program.mapped(ABOUT_TITLE, since), 1, "times the About was mapped")
        # Nor made twice, the first let go unseen: that costs the compositor a window for nothing.
        self.assertEqual(self.program.made(ABOUT_TITLE, since), 1, "About windows made")

    def test_the_sizes_offered_are_the_windows(self):
        about = self.openAbout()
        for name, window in (("main", self.main), ("About", about)):
            with self.subTest(window=name):
                _, _, width, height = self.program.geometry(window)
                for request in ("set_min_size", "set_max_size"):
                    def last():
                        sent = self.program.find("xdg_toplevel", request, True,
                                                 window["toplevel"])
                        return tuple(int(a) for a in sent[-1].args)
                    # The sizes with Qt's title bar go out with the frame after the geometry's:
                    # on a busy machine, a moment later.
                    try:
                        wait_until(f"{request} {width} x {height}",
                                   lambda: last() == (width, height), timeout=3)
                    except AssertionError:
                        pass
                    self.assertEqual(last(), (width, height), request)

    def test_the_compositor_frames_the_windows_where_it_can(self):
        if self.compositor not in FRAMES:
            self.skipTest(f"{self.compositor} draws no frames: Qt draws its own")
        about = self.openAbout()
        for name, window, client in (("main", self.main, CLIENT),
                                     ("About", about, ABOUT_CLIENT)):
            with self.subTest(window=name):
                decoration = next(m.new_id() for m in self.program.find(
                    "zxdg_decoration_manager_v1", "get_toplevel_decoration", True)
                    if m.object_arg(1) == window["toplevel"])
                # 2: server-side.
                wait_until("the frame's mode", lambda: [m for m in self.program.find(
                    "zxdg_toplevel_decoration_v1", "configure", False, decoration)
                    if m.args == ["2"]])
                # No title bar of Qt's own in the window: its geometry is its client area.
                size = tuple(round(side * self.qt_factor()) for side in client)
                self.assertEqual(self.program.geometry(window)[2:], size)


class PlatformChoice(unittest.TestCase):
    """Which platform the program starts on, by what the compositor does; a compositor and an X
    display are both there, and the desktop's name makes no difference."""

    def started_on(self, env):
        program = Program(PROGRAM, env)
        self.addCleanup(program.close)
        # A Wayland client names its window to the compositor; an X11 one maps an X window.
        def shown():
            if program.find("xdg_toplevel", "set_title", True):
                return "wayland"
            found = subprocess.run(["xdotool", "search", "--pid", str(program.process.pid)],
                                   capture_output=True, timeout=10,
                                   env=dict(os.environ, DISPLAY=env["DISPLAY"]))
            return "xcb" if found.returncode == 0 and found.stdout.strip() else None
        platform = wait_until("the window", shown)
        # Whatever Qt tried first, the start that worked says nothing.
        time.sleep(0.3)
        program.messages()
        self.assertEqual(program.other_lines, [])
        return platform

    def test_by_environment(self):
        # The compositor's own XWayland where it has one, as its session hands it on.
        display = os.environ.get("KAVARDASHKA_XWAYLAND_DISPLAY", os.environ["DISPLAY"])
        here = os.environ["WAYLAND_DISPLAY"]
        # weston and mutter draw no frames, so X11 gets the desktop's own; sway and KWin draw
        # them on Wayland.
        unframed = os.environ["KAVARDASHKA_COMPOSITOR"] not in FRAMES
        preferred = "xcb" if unframed else "wayland"
        # The session type, the compositor named, the desktop, the user's own QT_QPA_PLATFORM,
        # the X display, and where the program starts. A compositor named is enough: a session
        # type is often missing (a compositor started by hand) or says x11 (a nested one).
        cases = [("wayland", here, "GNOME", None, display, preferred),
                 ("wayland", here, "KDE", None, display, preferred),
                 (None, here, "GNOME", None, display, preferred),
                 ("x11", here, "KDE", None, display, preferred),
                 ("tty", here, None, None, display, preferred),
                 ("wayland", here, "GNOME", "wayland", display, "wayland"),
                 (None, here, "KDE", "xcb", display, "xcb"),
                 # An X display that nobody serves: the compositor, then.
                 ("wayland", here, "GNOME", None, unserved_display(), "wayland"),
                 (None, here, None, None, unserved_display(), "wayland"),
                 # No compositor named, and none at Qt's default name: X11.
                 ("wayland", None, "GNOME", None, display, "xcb"),
                 (None, None, None, None, display, "xcb")]
        for session, wayland, desktop, chosen, x_display, platform in cases:
            with self.subTest(XDG_SESSION_TYPE=session, WAYLAND_DISPLAY=wayland,
                              XDG_CURRENT_DESKTOP=desktop, QT_QPA_PLATFORM=chosen,
                              DISPLAY=x_display):
                env = {"XDG_SESSION_TYPE": session, "WAYLAND_DISPLAY": wayland,
                       "XDG_CURRENT_DESKTOP": desktop, "QT_QPA_PLATFORM": chosen,
                       "DISPLAY": x_display}
                self.assertEqual(self.started_on(env), platform)

    def test_links_open_without_the_programs_own_platform(self):
        """The programs a link opens get the user's environment, not the platform the program
        chose for itself: a browser told QT_QPA_PLATFORM=xcb;wayland would start on X11 too."""
        if os.environ["KAVARDASHKA_COMPOSITOR"] != "weston":
            self.skipTest("where the compositor draws the frames the program chooses nothing")
        for chosen in (None, "xcb"):
            with self.subTest(QT_QPA_PLATFORM=chosen), tempfile.TemporaryDirectory() as bin_dir:
                # The stand-in for the desktop's opener writes down what it was started with.
                opener = os.path.join(bin_dir, "xdg-open")
                with open(opener, "w", encoding="utf-8") as script:
                    script.write(f"#!/bin/sh\nenv >'{bin_dir}/env.tmp'\n"
                                 f"mv '{bin_dir}/env.tmp' '{bin_dir}/env'\n")
                os.chmod(opener, 0o755)
                program = Program(PROGRAM, {
                    "QT_QPA_PLATFORM": chosen, "XDG_CURRENT_DESKTOP": None, "BROWSER": None,
                    "DEFAULT_BROWSER": None, "PATH": bin_dir + os.pathsep + os.environ["PATH"]})
                self.addCleanup(program.close)
                window = wait_until("the X window", lambda: subprocess.run(
                    ["xdotool", "search", "--pid", str(program.process.pid)],
                    capture_output=True, timeout=10, text=True).stdout.split())[0]
                xdotool("mousemove", "--window", window, *BANNER)
                xdotool("click", 1)
                written = os.path.join(bin_dir, "env")
                wait_until("the opener", lambda: os.path.exists(written))
                with open(written, encoding="utf-8") as lines:
                    inherited = dict(line.rstrip("\n").split("=", 1) for line in lines
                                     if "=" in line)
                self.assertEqual(inherited.get("QT_QPA_PLATFORM"), chosen)
                program.close()


def unserved_display():
    """An X display number with no server's socket: other X servers come and go on this machine."""
    for number in range(990, 1000):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise AssertionError("every X display from :990 to :999 is served")


class LostCompositor(unittest.TestCase):
    def test_one_line_when_the_compositor_dies(self):
        program = Program(PROGRAM)
        self.addCleanup(program.close)
        program.toplevel(MAIN_TITLE)
        program.geometry(program.toplevel(MAIN_TITLE))
        os.kill(int(os.environ["KAVARDASHKA_COMPOSITOR_PID"]), signal.SIGTERM)
        self.assertEqual(program.process.wait(timeout=10), 1)
        program.messages()
        self.assertEqual(program.other_lines, [
            'kavardashka: lost the Wayland compositor "kavardashka-test" (it went away); ending'])


class LostXWayland(unittest.TestCase):
    """GNOME's own path: the program on mutter's XWayland, and mutter gone with it."""

    def test_one_line_when_the_x_server_goes(self):
        display = os.environ["KAVARDASHKA_XWAYLAND_DISPLAY"]
        program = Program(PROGRAM, {"QT_QPA_PLATFORM": None, "DISPLAY": display})
        self.addCleanup(program.close)
        wait_until("the X window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid)],
            capture_output=True, timeout=10, env=dict(os.environ, DISPLAY=display)).stdout.strip())
        os.kill(int(os.environ["KAVARDASHKA_COMPOSITOR_PID"]), signal.SIGTERM)
        self.assertEqual(program.process.wait(timeout=10), 1)
        program.messages()
        self.assertEqual(program.other_lines, [
            f'kavardashka: lost the X display "{display}" (it went away); ending'])


class NoCompositor(unittest.TestCase):
    """A session that says Wayland where no compositor listens, on an X display."""

    def test_starts_on_x11_and_says_nothing(self):
        with tempfile.TemporaryDirectory() as runtime:
            os.chmod(runtime, 0o700)
            program = Program(PROGRAM, {"XDG_SESSION_TYPE": "wayland", "XDG_RUNTIME_DIR": runtime,
                                        "QT_QPA_PLATFORM": None, "WAYLAND_DISPLAY": None})
            self.addCleanup(program.close)
            wait_until("the X window", lambda: subprocess.run(
                ["xdotool", "search", "--pid", str(program.process.pid)],
                capture_output=True, timeout=10).stdout.strip())
            # Qt writes while it starts; the window is there well after.
            time.sleep(0.5)
            program.messages()
            self.assertEqual(program.other_lines, [])


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
