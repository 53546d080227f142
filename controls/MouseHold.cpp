// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "MouseHold.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

MouseHold::MouseHold(QWidget &widget, Release releasedElsewhere)
    : m_widget(widget),
      m_releasedElsewhere(std::move(releasedElsewhere))
{
}

MouseHold::~MouseHold()
{
    letGo();
}

void MouseHold::pressed(const QMouseEvent &event)
{
    if (m_heldButtons == Qt::NoButton && event.buttons() != event.button()
        && !QWidget::mouseGrabber())
        hold();
    m_heldButtons = event.buttons();
}

void MouseHold::released(const QMouseEvent &event)
{
    m_heldButtons = event.buttons();
    if (m_heldButtons == Qt::NoButton)
        letGo();
}

void MouseHold::end()
{
    letGo();
    m_heldButtons = Qt::NoButton;
}

bool MouseHold::eventFilter(QObject *watched, QEvent *event)
{
    // While the mouse is held, only a popup can take its events (one the widget's own release
    // opened, say); the last release there ends the hold all the same, as one on the widget
    // would, else the widget would keep every later press of the program.
    if (m_holding && watched != &m_widget && watched->isWidgetType()
        && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->buttons() == Qt::NoButton) {
            end();
            m_releasedElsewhere(mouse->button(), m_widget.mapFromGlobal(mouse->globalPosition()));
        }
    }
    return QObject::eventFilter(watched, event);
}

void MouseHold::hold()
{
    m_widget.grabMouse();
    qApp->installEventFilter(this);
    m_holding = true;
}

void MouseHold::letGo()
{
    if (!m_holding)
        return;
    m_holding = false;
    qApp->removeEventFilter(this);
    m_widget.releaseMouse();
}
