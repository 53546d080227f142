// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "TickGate.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

TickGate::TickGate(QTimer *timer)
    : m_timer(timer)
{
    timer->installEventFilter(this);
}

bool TickGate::tick()
{
    if (!m_timer->isActive())
        return false;
    m_open = true;
    QTimerEvent event(m_timer->timerId());
    QCoreApplication::sendEvent(m_timer, &event);
    m_open = false;
    return true;
}

bool TickGate::eventFilter(QObject *watched, QEvent *event)
{
    return watched == m_timer && event->type() == QEvent::Timer && !m_open;
}
