// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

// The ring a control shows while it has the keyboard focus, drawn by the style as the platform
// draws it, and only once the keyboard has moved the focus: a mouse user never sees one.
namespace FocusRing {

// Draws the ring on `inside`, in `drawn`'s coordinates, when `owner` has the keyboard's focus.
// The owner is the control itself, or the one whose picture `drawn` shows.
void paint(QPainter &painter, const QWidget &owner, const QWidget &drawn, const QRect &inside);

// Space, Enter or Return with no modifier, not held: what presses a focused button or link.
bool isPressKey(const QKeyEvent &event);

} // namespace FocusRing
