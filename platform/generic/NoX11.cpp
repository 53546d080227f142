// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// What a platform without an X server answers: no window of ours is destroyed behind our back,
// a window's frame is what Qt finds once the window is on screen, and no X connection breaks.

#include "ForeignDestroy.h"
#include "FrameExtents.h"
#include "X11Connection.h"

#include <QWindow>

bool ForeignDestroy::destroys(const QByteArray &, void *, const QWindow &)
{
    return false;
}

std::optional<QMargins> FrameExtents::known(const QWindow *window)
{
    if (!window->isExposed())
        return std::nullopt;
    return window->frameMargins();
}

bool FrameExtents::isFrameChange(const QByteArray &, const void *)
{
    return false;
}

int X11Connection::error()
{
    return 0;
}
