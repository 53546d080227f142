// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WaylandActivation.h"

#include "WaylandGlobals.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace WaylandActivation {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// A window that Qt can take an activation token from: not a popup, which goes as its item is
// chosen, taking with it the input that would have let the compositor grant the request.
bool holdsTheFocus(const QWindow *window)
{
    return window && window->type() != Qt::Popup && window->type() != Qt::ToolTip;
}
#endif

} // namespace

bool compositorActivates()
{
    return WaylandGlobals::onWayland() && WaylandGlobals::offered("xdg_activation_v1");
}

void mapAgainWhereCannotActivate(QWidget *window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!WaylandGlobals::onWayland() || !window->isVisible())
        return;
    if (compositorActivates() && holdsTheFocus(QGuiApplication::focusWindow()))
        return;
    window->hide();
    window->show();
#else
    Q_UNUSED(window)
#endif
}

} // namespace WaylandActivation
