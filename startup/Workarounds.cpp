// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Workarounds.h"

#include "LastEvents.h"
#include "ToolTipCursor.h"
#include "WaylandFrameSize.h"
#include "WaylandStart.h"

namespace Workarounds {

QByteArray beforeApplication()
{
    return WaylandStart::preferPlatform();
}

void qtStarted(const QByteArray &preferred)
{
    WaylandStart::started(preferred);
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
