// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: a second Wayland connection, the program's own, to list the compositor's globals.
// Behaviour: below; the XWayland preference and the activation check read it. Seen on: Qt 6.4
// (Debian 12); newer Qt hands out its wl_display but not its registry's list, so unguarded.
// Shown by: tst_wayland (PlatformChoice, test_a_minimised_about_comes_back).
// Upstream: none found.

#pragma once

// Whether the program is a Wayland client, and what the Wayland compositor offers its clients.
// Qt 6.4 keeps its own connection's list to itself, so the program asks over a connection of its
// own, once, before or after Qt starts.
namespace WaylandGlobals {

// Whether Qt runs the program as a Wayland client (any of its Wayland platforms); once Qt has
// started.
bool onWayland();

// Whether a compositor answers where WAYLAND_DISPLAY points (wayland-0 if it is empty).
bool reachable();

// Whether that compositor offers the global `interface`; false where none answers.
bool offered(const char *interface);

} // namespace WaylandGlobals
