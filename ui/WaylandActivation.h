// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Bringing a window back on Wayland, where a client can neither see that its window is minimised
// nor raise it: it can only ask through xdg_activation_v1, which Qt does on activateWindow(), and
// not every compositor has that.
namespace WaylandActivation {

// Whether the compositor the program runs under offers xdg_activation_v1; false off Wayland.
bool compositorActivates();

// For a window just asked to become active: where the compositor cannot be asked (Wayland with no
// xdg_activation_v1), the window is unmapped and mapped again, which every compositor shows and
// focuses as a new window. Elsewhere nothing.
void mapAgainWhereNotActivated(QWidget *window);

} // namespace WaylandActivation
