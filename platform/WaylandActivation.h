// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: an open About dialog mapped again where the compositor cannot activate it.
// Behaviour: below. Seen on: Qt 6.4 (Debian 12) under weston, which has no xdg_activation_v1;
// on Qt 6.8 (Debian 13) it maps a minimised dialog twice under weston 14, so the mapping again
// is built for Qt before 6.8 only. Shown by: tst_wayland (test_a_minimised_about_comes_back).
// Upstream: none found.

#pragma once

class QWidget;

// Bringing a window back on Wayland, where a client can neither see that its window is minimised
// nor raise it: it can only ask through xdg_activation_v1, which Qt does on activateWindow(), and
// not every compositor has that.
namespace WaylandActivation {

// Whether the compositor the program runs under offers xdg_activation_v1; false off Wayland.
bool compositorActivates();

// For a window to be brought back, before it is asked to become active: if it is open and the
// compositor cannot be asked (Wayland with no xdg_activation_v1), it is unmapped and mapped
// again, which every compositor shows and focuses as a new window. Elsewhere nothing.
void mapAgainWhereCannotActivate(QWidget *window);

} // namespace WaylandActivation
