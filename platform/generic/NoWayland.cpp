// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// What a platform without Wayland answers: never a Wayland client, nothing to work around.

#include "ToolTipCursor.h"
#include "WaylandActivation.h"
#include "WaylandFrameSize.h"
#include "WaylandGlobals.h"

bool WaylandGlobals::onWayland()
{
    return false;
}

bool WaylandGlobals::reachable()
{
    return false;
}

bool WaylandGlobals::offered(const char *)
{
    return false;
}

bool WaylandActivation::compositorActivates()
{
    return false;
}

bool WaylandActivation::mapAgainWhereCannotActivate(QWidget *)
{
    return false;
}

void WaylandFrameSize::install() { }

void ToolTipCursor::install() { }
