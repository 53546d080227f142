// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: the About dialog centred again with its frame only once the window manager has
// said what that frame is. Behaviour: below. Seen on: Qt 6.4 under KWin 5.27 on X11 with
// compositing, where About opened 19 pixels too high. Shown by: tst_desktop_kwin_x11
// (programsDialogOpensCentred). Upstream: none found.

#pragma once

#include <QByteArray>
#include <QMargins>

#include <optional>

class QWindow;

// The frame the window manager puts around a window, once it has said. On X11 that is
// _NET_FRAME_EXTENTS, which KWin sets only after the window's first expose; until then Qt
// reports a frame of 0, which is no frame at all but one not known yet.
namespace FrameExtents {

// The frame in the window's own coordinates; empty while the window manager has not said. A
// window manager without _NET_FRAME_EXTENTS, and every other platform, has it known once the
// window is on screen: what Qt finds then.
std::optional<QMargins> known(const QWindow *window);

// Whether a native event of the window's tells that the window manager set its frame.
bool isFrameChange(const QByteArray &eventType, const void *message);

} // namespace FrameExtents
