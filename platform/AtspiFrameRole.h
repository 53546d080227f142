// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

// Qt's AT-SPI bridge tells of a top-level window's activation as its focus changes, and, for an
// interface whose role is Window, once more from the change of its `active` state: a screen
// reader hears window:activate and window:deactivate twice each time the player gains or loses
// the focus. Seen on Qt 6.4 (Debian 12); qtbase's later bridge (atspiadaptor.cpp) has both
// paths still, so no version ends it. Shown by tst_atspi (the activations counted as the dialog
// opens and closes). Upstream report: none found. Border has the same AT-SPI role, frame, and
// only the first path.
namespace AtspiFrameRole {

// The player window's role: what a screen reader calls a frame, told of once on each change.
QAccessible::Role playerWindow();

} // namespace AtspiFrameRole
