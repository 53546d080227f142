// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "CursorPicture.h"

#include "WaylandGlobals.h"

namespace CursorPicture {

bool carriesRatio()
{
    // X11 takes device pixels.
    return WaylandGlobals::onWayland();
}

} // namespace CursorPicture
