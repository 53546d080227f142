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
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!WaylandGlobals::onWayland() || compositorActivates() || !window->isVisible())
        return;
    window->hide();
    window->show();
#else
    Q_UNUSED(window)
#endif
}

} // namespace WaylandActivation
