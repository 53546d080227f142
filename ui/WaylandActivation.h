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

// For a window to be brought back, before it is asked to become active: if it is open and the
// compositor cannot be asked (Wayland with no xdg_activation_v1), it is unmapped and mapped
// again, which every compositor shows and focuses as a new window. Elsewhere nothing.
void mapAgainWhereCannotActivate(QWidget *window);

} // namespace WaylandActivation
