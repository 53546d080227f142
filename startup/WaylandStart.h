// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What the start does about Wayland: which platform to prefer on which desktop, what Qt says on
// the way about a Wayland that is not there, and a compositor that goes away.
namespace WaylandStart {

// Before the application is built. On a GNOME session with XWayland, Qt 6.4's own Wayland frame
// is not GNOME's, so the program runs as an X11 client there and GNOME frames it; elsewhere (KDE,
// sway, weston...) Qt's own order holds: Wayland where there is a compositor. A QT_QPA_PLATFORM
// of the user's always wins. Gives the value it set, to be taken back once Qt has read it, so
// that the programs the links open do not inherit it; empty if it set none.
QByteArray preferPlatform();

// Once the application is built: undoes preferPlatform(), and turns Qt's own ending for a
// Wayland compositor that dies into the program's one line.
void started(const QByteArray &preferred);

// Whether a message that Qt gave while starting only tells of a platform that failed before the
// one that started: Wayland where the session says Wayland and no compositor listens, or an X
// display that nobody serves before the compositor.
bool fromPlatformThatFailed(const QByteArray &category, const QString &text);

} // namespace WaylandStart
