// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "TickRecorder.h"

#include "Probes.h"

#include <QTimer>
#include <QTimerEvent>

TickRecorder::TickRecorder(QTimer *timer, std::function<void(int)> onTick)
    : m_timer(timer),
      m_onTick(std::move(onTick))
{
    m_ticksNs.reserve(1024);
    timer->installEventFilter(this);
}

bool TickRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_timer && event->type() == QEvent::Timer
        && static_cast<QTimerEvent *>(event)->timerId() == m_timer->timerId()) {
        m_ticksNs.push_back(Probes::nowNs());
        if (m_onTick)
            m_onTick(static_cast<int>(m_ticksNs.size()));
    }
    return QObject::eventFilter(watched, event);
}
