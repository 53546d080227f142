# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""The hand cursor as the X server has it (XFixes), over the banner of the program as built, before
and after the banner's tooltip, at the QT_SCALE_FACTOR it runs at. Under Wine (KAVARDASHKA_WINE
set, as tools/wine-run --shell sets it) the Windows program's cursor reaches the X server the same
way, with the scale in WINEQT_SCALE_FACTOR.
Usage: on-xvfb --wm python3 tst_xcursor.py PROGRAM (tooltips show in an active window only)
       tools/wine-run --shell python3 tst_xcursor.py PROGRAM.exe"""

import ctypes
import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from wayland_client import wait_until, xdotool  # noqa: E402

PROGRAM = None
# Low in the banner (164 to 206 in the client area): under Wine the X window holds Wine's own
# title bar above the client area too, and the point is still on the banner there.
BANNER = (112, 198)


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.c_void_p),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


class X11Cursor(unittest.TestCase):
    def setUp(self):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xfixes = ctypes.CDLL("libXfixes.so.3")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XFree.argtypes = [ctypes.c_void_p]
        self.xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
        self.xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.display = self.xlib.XOpenDisplay(None)
        self.assertTrue(self.display, "no X display")
        self.addCleanup(self.xlib.XCloseDisplay, self.display)
        wine = os.environ.get("KAVARDASHKA_WINE")
        self.program = subprocess.Popen([wine, PROGRAM] if wine else [PROGRAM],
                                        stderr=subprocess.DEVNULL)
        self.addCleanup(self.program.wait, 10)
        self.addCleanup(self.program.kill)

    def cursor(self):
        image = self.xfixes.XFixesGetCursorImage(self.display)
        try:
            return image.contents.width, image.contents.xhot, image.contents.yhot
        finally:
            self.xlib.XFree(image)

    def test_hand_over_the_banner_and_after_its_tooltip(self):
        factor = float(os.environ.get("WINEQT_SCALE_FACTOR", os.environ.get("QT_SCALE_FACTOR", "1")))
        # The hand drawn in device pixels, its hot spot (11, 4) of 32 scaled with it.
        hand = (round(32 * factor), int(11 * factor + 0.5), int(4 * factor + 0.5))
        def windows():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                   str(self.program.pid)],
                                  capture_output=True, text=True, timeout=10).stdout.split()
        window = wait_until("the window", windows)[0]
        xdotool("mousemove", "--window", window, round(BANNER[0] * factor),
                round(BANNER[1] * factor))
        wait_until(f"the hand {hand}", lambda: self.cursor() == hand, 5)
        if os.environ.get("KAVARDASHKA_WINE"):
            # Wine's windows here have no window manager to make them active, and Qt shows
            # tooltips in the active window only.
            return
        # Qt's tooltip, a window of its own, comes after 700 ms; the hand stays.
        wait_until("the tooltip", lambda: len(windows()) > 1, 5)
        time.sleep(0.3)
        self.assertEqual(self.cursor(), hand)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
