// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workarounds: XWayland preferred where the compositor draws no frames, and one line of the
// program's own where Qt's Wayland plugin ends the process for a lost compositor.
// Behaviour: below. Seen on: Qt 6.4 (Debian 12) under weston and sway; not measured on a newer
// Qt, so unguarded. Shown by: tst_wayland (PlatformChoice, LostCompositor, NoCompositor).
// Upstream: none found.

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What the start does about Wayland: which platform to prefer under which compositor, what Qt
// says on the way about a Wayland that is not there, and a compositor that goes away.
namespace WaylandStart {

// Before the application is built. Where the Wayland compositor draws no frames (GNOME, weston),
// Qt 6.4 draws its own title bar, with a maximise button even for a fixed window and none of the
// desktop's look; with XWayland there, the program runs as an X11 client instead and the desktop
// frames it. Where the compositor draws the frames (KWin, sway), Qt's own order holds: Wayland.
// A QT_QPA_PLATFORM of the user's always wins. Gives the value it set, to be taken back once Qt
// has read it, so that the programs the links open do not inherit it; empty if it set none.
QByteArray preferPlatform();

// Once the application is built: undoes preferPlatform(), and turns Qt's own ending for a
// Wayland compositor that dies into the program's one line.
void started(const QByteArray &preferred);

// Whether a message that Qt gave while starting only tells of a platform that failed before the
// one that started: Wayland where the session says Wayland and no compositor listens, or an X
// display that nobody serves before the compositor.
bool fromPlatformThatFailed(const QByteArray &category, const QString &text);

} // namespace WaylandStart
