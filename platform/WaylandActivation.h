// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: an open About dialog mapped again where the compositor cannot activate it, or
// would not grant the request. Behaviour: below. Seen on: Qt 6.4 (Debian 12) under weston, which
// has no xdg_activation_v1, and under mutter 43, which refused the request; Qt 6.8 (Debian 13)
// under mutter 48, which refused it too (under weston 14 and KWin 6 Qt 6.8 brings the dialog back
// without it). Shown by: tst_wayland_weston (Qt 6.4) and tst_wayland_mutter (both)
// (test_a_minimised_about_comes_back). Upstream: none found.

#pragma once

class QWidget;

// Bringing a window back on Wayland, where a client can neither see that its window is minimised
// nor raise it: it can only ask through xdg_activation_v1, which Qt does on activateWindow(), and
// not every compositor has that.
//
// Qt asks with a token that it requests for the window that has the focus at that moment, with
// the serial of the last input it saw; mutter grants it only if that window still has the
// keyboard, from that input, when the dialog is asked to become active. Chosen from the menu, no
// such window is left: Qt 6.4 names the menu, which goes, and Qt 6.8, with none focused as the
// menu goes, names the minimised dialog itself; a minimised About stayed hidden. So a dialog
// chosen again while no window of the program's holds the focus, or a popup does, is mapped
// anew, as where the compositor cannot be asked at all.
namespace WaylandActivation {

// Whether the compositor the program runs under offers xdg_activation_v1; false off Wayland.
bool compositorActivates();

// For a window to be brought back, before it is asked to become active: if it is open and the
// compositor cannot be asked (Wayland with no xdg_activation_v1), or would not grant the request
// (no window, or a popup, has the focus), it is unmapped and mapped again, which every compositor
// shows and focuses as a new window, and true is given. Elsewhere nothing, and false.
bool mapAgainWhereCannotActivate(QWidget *window);

} // namespace WaylandActivation
