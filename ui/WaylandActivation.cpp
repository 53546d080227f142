// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WaylandActivation.h"

#include "WaylandGlobals.h"

#include <QGuiApplication>
#include <QWidget>

namespace WaylandActivation {

bool compositorActivates()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        && WaylandGlobals::offered("xdg_activation_v1");
}

void mapAgainWhereCannotActivate(QWidget *window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        || compositorActivates() || !window->isVisible())
        return;
    window->hide();
    window->show();
}

} // namespace WaylandActivation
