// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WaylandActivation.h"

#include "WaylandGlobals.h"

#include <QWidget>

namespace WaylandActivation {

bool compositorActivates()
{
    return WaylandGlobals::onWayland() && WaylandGlobals::offered("xdg_activation_v1");
}

void mapAgainWhereCannotActivate(QWidget *window)
{
    if (!WaylandGlobals::onWayland() || compositorActivates() || !window->isVisible())
        return;
    window->hide();
    window->show();
}

} // namespace WaylandActivation
