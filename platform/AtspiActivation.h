// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: a window's activation told twice, and the wrong way round, to AT-SPI.
// Behaviour: below. Seen on: Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13), whose bridges
// (atspiadaptor.cpp, qspiapplicationadaptor.cpp) and QWidgetWindow send the same events; still
// needed on 6.8, so unguarded.
// Shown by: tst_atspi (the player's window:activate and window:deactivate counted as its menu
// and About open and close).
// Upstream: none found.

#pragma once

class QWidget;

// Qt's bridge tells window:activate and window:deactivate from the application's WindowActivate
// and WindowDeactivate, which is right, and again for an interface of the Window role from the
// `active` change that QWidgetWindow reports on each FocusIn and FocusOut. That second report
// reads the state before the activation has moved: as the player's own menu opens and closes,
// and as About takes the focus, it tells "activate"; as the player has it back, "deactivate".
// Qt 6.4 calls a Border a frame too, and tells it only the first way, but Qt 6.8 calls it a
// panel: a screen reader would meet the player as no window at all. Only Window is a frame on
// both. Here the player's window keeps its focus changes from the bridge, so only the first
// report is told.
namespace AtspiActivation {

// Where AT-SPI is the screen reader's bus: the player's activation told once each way.
void tellOnce(QWidget &window);

} // namespace AtspiActivation
