// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: a fixed window with Qt's own title bar offered at its whole size on Wayland.
// Behaviour: below. Seen on: Qt 6.4 (Debian 12) under weston. On Qt 6.8 (Debian 13) Qt's
// default title bar gets the sizes Qt sends itself, and this would add the Adwaita title bar's
// shadow (246 x 319 offered for a 226 x 299 window), so it is built for Qt before 6.8 only.
// Shown by: tst_wayland (test_the_sizes_offered_are_the_windows).
// Upstream: no Qt report found; rust-windowing/winit#4559 tells of the same order of min_size
// and client-side frame.

#pragma once

// A window of fixed size whose title bar Qt draws itself on Wayland (where the compositor has
// no xdg-decoration) is offered to the compositor at its client area's size: Qt 6.4 sends the
// smallest and largest sizes before its title bar exists, smaller than the window it then
// shows. Here the sizes are sent again, title bar included, each time such a window is shown,
// so that the compositor is offered the window it gets.
namespace WaylandFrameSize {

// Watches the application's windows; only on Wayland, and only with a Qt that needs it.
void install();

} // namespace WaylandFrameSize
