// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// Every workaround of a Qt, compositor or Wine behaviour in the program, called from here in
// the order the start reaches them. Each heads its own file with the behaviour, the Qt versions
// it was seen on, the suite that shows it and the upstream report; a Qt version that behaves
// builds the plain path there.
//
// Per widget, so they are not installed here but live in the code they change:
// - platform/WaylandGlobals.h: the compositor's globals listed over a second connection of the
//   program's own, which the XWayland preference and the activation check read.
// - platform/WaylandActivation.h: an About dialog mapped again where the compositor cannot be
//   asked to activate it (frmMain::miAbout_Click).
// - platform/CursorPicture.h: the hand cursor's picture and hot spot as each platform takes them
//   (Artwork::handCursor).
// - windows/frmAbout.cpp: the About background copied one rectangle at a time (paintEvent).
// - platform/FrameExtents.h: the About dialog centred again only once the window manager has
//   said what its frame is (frmAbout::frameMaybeKnown).
// - artwork/PictureIconEngine.h: the window icon drawn without QPixmapCache.
// - platform/AtspiActivation.h: the player window's focus changes kept from Qt's AT-SPI bridge,
//   so its activation is told once each way (frmMain's constructor).
namespace Workarounds {

// Before the application object is built: XWayland preferred where the compositor draws no
// frames. Gives what qtStarted() takes back once Qt has read it.
QByteArray beforeApplication();

// As soon as the platform has started: the preference taken back, and the program's one line
// for a Wayland compositor or an X server (`xDisplay`, as the user named it) that goes away.
void qtStarted(const QByteArray &preferred, const QString &xDisplay);

// Once the application object is built, before the first window.
void onceApplicationBuilt();

// After the last window is gone, before the application object goes.
void beforeApplicationEnds();

} // namespace Workarounds
