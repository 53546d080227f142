# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""The program as a Wayland client under a compositor of on-wayland: started with WAYLAND_DEBUG=1,
its protocol read back from stderr, and its windows found and worked with xdotool on the X display
the compositor is nested in."""

import os
import re
import subprocess
import tempfile
import time

# "[1234.567]  -> wl_surface@16.attach(wl_buffer@24, 0, 0)" (a request) or without the arrow (an
# event); libwayland 1.23 writes "#" for "@" and puts the queue's name first:
# "[1234.567] {Default Queue}  -> wl_surface#16.attach(wl_buffer#24, 0, 0)".
MESSAGE = re.compile(
    r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?(->\s+)?(\w+)[@#](\d+)\.(\w+)\((.*)\)\s*$")
# A line of the program's own, as every error line of it begins.
OWN_LINE = re.compile(rb"kavardashka: [^\n]*\n")
# An event for an object the program had let go of as it came: "[1234.567] discarded ...".
DISCARDED = re.compile(r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?discarded ")


class Message:
    def __init__(self, index, request, interface, object_id, name, args):
        self.index = index
        self.request = request
        self.interface = interface
        self.id = int(object_id)
        self.name = name
        self.raw = args
        self.args = [a.strip() for a in re.findall(r'"[^"]*"|[^,]+', args)] if args else []

    def new_id(self):
        for arg in self.args:
            match = re.match(r"new id (\w+)[@#](\d+)", arg)
            if match:
                return int(match.group(2))
        return None

    def object_arg(self, n):
        match = re.match(r"\w+[@#](\d+)", self.args[n])
        return int(match.group(1)) if match else None

    def __repr__(self):
        arrow = "-> " if self.request else ""
        return f"{arrow}{self.interface}@{self.id}.{self.name}({', '.join(self.args)})"


def wait_until(what, predicate, timeout=10.0, step=0.02):
    """Polls predicate until it gives something true; every wait is bounded."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(step)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=10)
    # Nested mutter tells its clients of a warped pointer's entry but not of its moves: the
    # pointer then takes one step through XTest there and back.
    if args[0] == "mousemove" and os.environ.get("KAVARDASHKA_COMPOSITOR") == "mutter":
        for step in ("1", "-1"):
            subprocess.run(["xdotool", "mousemove_relative", "--", step, "0"], check=True,
                           timeout=10)


class Program:
    def __init__(self, path, env=None):
        self.log = tempfile.NamedTemporaryFile(prefix="kavardashka-wayland-", suffix=".log")
        environment = dict(os.environ, WAYLAND_DEBUG="1")
        for name, value in (env or {}).items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        self.process = subprocess.Popen([path], stdout=subprocess.DEVNULL, stderr=self.log,
                                        env=environment)
        self._parsed = 0
        self._unread = b""
        self._messages = []
        self.other_lines = []

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=10)
        self.log.close()

    def messages(self):
        with open(self.log.name, "rb") as log:
            log.seek(self._parsed)
            data = log.read()
        self._parsed += len(data)
        data = self._unread + data
        # The program writes each line of its own whole, from any thread, while libwayland writes
        # a protocol line piece by piece: one may land inside the other. Taken out, the protocol
        # line is whole again.
        self.other_lines.extend(line.decode("utf-8", errors="replace").rstrip("\n")
                                for line in OWN_LINE.findall(data))
        data = OWN_LINE.sub(b"", data)
        # Only whole lines, so that no character is cut either; the rest comes with the next read.
        cut = data.rfind(b"\n") + 1
        self._unread = data[cut:]
        text = data[:cut].decode("utf-8", errors="replace")
        for line in text.splitlines():
            match = MESSAGE.match(line)
            if match:
                self._messages.append(Message(len(self._messages), bool(match.group(1)),
                                              *match.groups()[1:]))
            elif line.strip() and not DISCARDED.match(line):
                self.other_lines.append(line)
        return self._messages

    def find(self, interface=None, name=None, request=None, object_id=None, since=0):
        return [m for m in self.messages()[since:]
                if (interface is None or m.interface == interface)
                and (name is None or m.name == name)
                and (request is None or m.request == request)
                and (object_id is None or m.id == object_id)]

    def mark(self):
        return len(self.messages())

    # Windows by title: toplevel, xdg_surface and wl_surface ids.
    def titled(self, title, since=0):
        """The toplevels given that title after message `since`, in order."""
        return [m.id for m in self.find("xdg_toplevel", "set_title", True, since=since)
                if m.raw == f'"{title}"']

    def toplevel(self, title, since=0, timeout=10.0):
        """The last window with that title made after message `since`."""
        def found():
            titled = self.titled(title, since)
            return titled[-1] if titled else None

        toplevel = wait_until(f"a window titled {title}", found, timeout)
        # Ids are used again once let go: the last ones before the title are the window's.
        xdg_surface = [m.id for m in self.find("xdg_surface", "get_toplevel", True)
                       if m.new_id() == toplevel][-1]
        surface = [m.object_arg(1) for m in self.find("xdg_wm_base", "get_xdg_surface", True)
                   if m.new_id() == xdg_surface][-1]
        return {"toplevel": toplevel, "xdg_surface": xdg_surface, "surface": surface}

    def made(self, title, since=0):
        """How many windows with that title were made after message `since`, shown or not."""
        return len(self.titled(title, since))

    def mapped(self, title, since=0):
        """How many windows with that title, made after message `since`, were mapped: a buffer
        committed, which is when the compositor shows one: a window let go before that is never
        seen."""
        xdg_surfaces = {}  # xdg_surface: wl_surface
        toplevels = {}  # xdg_toplevel: wl_surface
        titled, attached, shown = set(), set(), 0
        for m in self.find(request=True, since=since):
            if m.interface == "xdg_wm_base" and m.name == "get_xdg_surface":
                xdg_surfaces[m.new_id()] = m.object_arg(1)
            elif m.interface == "xdg_surface" and m.name == "get_toplevel":
                toplevels[m.new_id()] = xdg_surfaces.get(m.id)
            elif m.interface == "xdg_toplevel" and m.name == "set_title":
                if m.raw == f'"{title}"':
                    titled.add(toplevels.get(m.id))
            elif m.interface == "wl_surface" and m.id in titled:
                if m.name == "destroy":
                    titled.discard(m.id)
                    attached.discard(m.id)
                elif m.name == "attach" and m.object_arg(0) is not None:
                    attached.add(m.id)
                elif m.name == "commit" and m.id in attached:
                    titled.discard(m.id)
                    shown += 1
        return shown

    def geometry(self, window):
        """The last window geometry sent, once the window has a buffer."""
        def sent():
            geometries = self.find("xdg_surface", "set_window_geometry", True,
                                   window["xdg_surface"])
            return geometries[-1] if geometries else None
        return tuple(int(a) for a in wait_until("a window geometry", sent).args)

    # The pointer, in the X display's pixels.
    def locate(self, window, timeout=30.0):
        """Moves the pointer over the output until it enters the window's surface; gives the
        X position of the surface's origin. The output is on-wayland's 1280 x 1024."""
        scale = self.output_scale()
        step = 150  # in the output's own coordinates; less than any window's side
        end = time.monotonic() + timeout
        for y in range(step // 2, 1024 // scale, step):
            for x in range(step // 2, 1280 // scale, step):
                since = self.mark()
                xdotool("mousemove", x * scale, y * scale)
                local = self._pointer_at(window, since, 0.06)
                if local and self._still_at(window, x, y, local):
                    return (x - local[0]) * scale, (y - local[1]) * scale
                if time.monotonic() > end:
                    break
        raise AssertionError("the pointer never entered the window")

    def _still_at(self, window, x, y, local):
        """Whether the position came from this move and not a late event of the one before it:
        a nudge must move it by as much. Exactly so: while mutter's opening animation scales a
        new window up from half its size, the window's own coordinates move by more."""
        scale = self.output_scale()
        since = self.mark()
        xdotool("mousemove", (x + 3) * scale, (y + 3) * scale)
        end = time.monotonic() + 0.5
        nudged = False
        while not nudged and time.monotonic() < end:
            time.sleep(0.01)
            nudged = any(m.interface == "wl_pointer" and m.name in ("enter", "motion")
                         and abs(float(m.args[-2]) - local[0] - 3) < 0.01
                         and abs(float(m.args[-1]) - local[1] - 3) < 0.01
                         for m in self.find(since=since))
        xdotool("mousemove", x * scale, y * scale)
        return nudged

    def output_scale(self):
        return int(os.environ.get("KAVARDASHKA_SCALE", "1"))

    def told_output_scale(self):
        """The scale the compositor last told the program its output has, if it has."""
        told = self.find("wl_output", "scale", False)
        return int(told[-1].args[0]) if told else None

    def _pointer_at(self, window, since, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            inside = False
            local = None
            for m in self.find(since=since):
                if m.interface == "wl_pointer" and m.name == "enter" and not m.request:
                    inside = m.object_arg(1) == window["surface"]
                    if inside:
                        local = (float(m.args[2]), float(m.args[3]))
                elif m.interface == "wl_pointer" and m.name == "leave" and not m.request:
                    inside = False
                    local = None
                elif inside and m.interface == "wl_pointer" and m.name == "motion":
                    local = (float(m.args[1]), float(m.args[2]))
            if local:
                return local
            time.sleep(0.01)
        return None

    def cursor(self):
        """The pointer's cursor as last set: hot spot, buffer size and buffer scale of a cursor
        surface, or the shape named through wp_cursor_shape_v1 (Qt 6.8's way where the
        compositor has it), whichever came last."""
        cursors = self.find("wl_pointer", "set_cursor", True) + self.find(
            "wp_cursor_shape_device_v1", "set_shape", True)
        if not cursors:
            return None
        last = max(cursors, key=lambda m: m.index)
        if last.interface == "wp_cursor_shape_device_v1":
            return {"shape": int(last.args[1]), "hot": None, "size": None, "scale": None,
                    "index": last.index}
        surface = last.object_arg(1)
        hot = (int(last.args[2]), int(last.args[3]))
        scale = 1
        size = None
        buffers = {}
        for m in self.messages():
            if m.interface == "wl_shm_pool" and m.name == "create_buffer":
                buffers[m.new_id()] = (int(m.args[2]), int(m.args[3]))
            elif m.id == surface and m.interface == "wl_surface" and m.name == "set_buffer_scale":
                scale = int(m.args[0])
            elif m.id == surface and m.interface == "wl_surface" and m.name == "attach":
                size = buffers.get(m.object_arg(0))
        return {"shape": None, "hot": hot, "size": size, "scale": scale, "index": last.index}
