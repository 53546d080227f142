// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: an open About dialog mapped again where the compositor cannot activate it, or
// would not grant the request. Behaviour: below. Seen on: Qt 6.4 (Debian 12) under weston, which
// has no xdg_activation_v1, and under mutter 43 (GNOME), which refused the request; on Qt 6.8
// (Debian 13) a minimised dialog comes back without it under weston 14 and KWin 6, and with it
// a second window is made and let go of before it is shown, so the mapping again is built for
// Qt before 6.8 only (mutter not tried there). Shown by: tst_wayland_weston and
// tst_wayland_mutter (test_a_minimised_about_comes_back). Upstream: none found.

#pragma once

class QWidget;

// Bringing a window back on Wayland, where a client can neither see that its window is minimised
// nor raise it: it can only ask through xdg_activation_v1, which Qt does on activateWindow(), and
// not every compositor has that.
//
// Qt asks with a token that it requests for the window that has the focus at that moment, with
// the serial of the last input it saw. Chosen from the menu, that window is the menu, going, and
// the input is the pointer's entry into the player as it goes: mutter grants no such token, and
// a minimised About stayed hidden. So a dialog chosen again while a popup has the focus is
// mapped anew, as where the compositor cannot be asked at all.
namespace WaylandActivation {

// Whether the compositor the program runs under offers xdg_activation_v1; false off Wayland.
bool compositorActivates();

// For a window to be brought back, before it is asked to become active: if it is open and the
// compositor cannot be asked (Wayland with no xdg_activation_v1), or would not grant the request
// (a popup has the focus), it is unmapped and mapped again, which every compositor shows and
// focuses as a new window. Elsewhere nothing.
void mapAgainWhereCannotActivate(QWidget *window);

} // namespace WaylandActivation
