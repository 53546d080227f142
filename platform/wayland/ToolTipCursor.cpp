// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ToolTipCursor.h"

#include "WaylandGlobals.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class ToolTipFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_explained;
};

bool ToolTipFilter::eventFilter(QObject *watched, QEvent *event)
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

} // namespace

void ToolTipCursor::install()
{
    if (WaylandGlobals::onWayland())
        qApp->installEventFilter(new ToolTipFilter(qApp));
}
