// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: a tooltip keeps the cursor of the widget it explains on Wayland.
// Behaviour: below. Seen on: Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13), under weston and sway;
// still needed on 6.8, so unguarded.
// Shown by: tst_wayland (test_hand_over_the_banner_and_after_its_tooltip).
// Upstream: no Qt report found; LadybirdBrowser/ladybird#10768 tells of the same shared cursor.

#pragma once

// On Wayland the pointer has one cursor for all of a program's windows, and Qt sets it to each
// new window's own cursor as the window is made. A tooltip is made while the pointer rests on
// the widget it explains, so it would turn the hand over a link into an arrow until the pointer
// moved. Here each tooltip wears the cursor of the widget it explains.
namespace ToolTipCursor {

// Watches the application's tooltips; only where the platform needs it.
void install();

} // namespace ToolTipCursor
