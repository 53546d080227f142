// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WaylandActivation.h"

#include "WaylandGlobals.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace WaylandActivation {

namespace {

// A window that Qt can take an activation token from: not a popup, which goes as its item is
// chosen, taking with it the input that would have let the compositor grant the request.
bool holdsTheFocus(const QWindow *window)
{
    return window && window->type() != Qt::Popup && window->type() != Qt::ToolTip;
}

} // namespace

bool compositorActivates()
{
    return WaylandGlobals::onWayland() && WaylandGlobals::offered("xdg_activation_v1");
}

bool mapAgainWhereCannotActivate(QWidget *window)
{
    if (!WaylandGlobals::onWayland() || !window->isVisible())
        return false;
    if (compositorActivates() && holdsTheFocus(QGuiApplication::focusWindow()))
        return false;
    window->hide();
    window->show();
    return true;
}

} // namespace WaylandActivation
