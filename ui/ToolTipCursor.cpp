// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ToolTipCursor.h"

#include "WaylandGlobals.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void ToolTipCursor::install()
{
    if (!WaylandGlobals::onWayland())
        return;
    qApp->installEventFilter(new ToolTipCursor(qApp));
}

bool ToolTipCursor::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::ToolTip) {
        m_explained = widget;
    } else if (event->type() == QEvent::Polish && widget->windowType() == Qt::ToolTip
               && m_explained) {
        // Polished as it is built, before its window exists.
        widget->setCursor(m_explained->cursor());
    }
    return false;
}
