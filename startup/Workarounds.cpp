// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Workarounds.h"

#include "LastEvents.h"
#include "ToolTipCursor.h"
#include "WaylandFrameSize.h"
#include "WaylandStart.h"
#include "X11Start.h"

namespace Workarounds {

QByteArray beforeApplication()
{
    return WaylandStart::preferPlatform();
}

void qtStarted(const QByteArray &preferred, const QString &xDisplay)
{
    WaylandStart::started(preferred);
    X11Start::started(xDisplay);
}

void onceApplicationBuilt()
{
    ToolTipCursor::install();
    WaylandFrameSize::install();
}

void beforeApplicationEnds()
{
    LastEvents::deliver();
}

} // namespace Workarounds
