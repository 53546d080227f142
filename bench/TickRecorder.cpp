// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "TickRecorder.h"

#include "Probes.h"

#include <QTimer>
#include <QTimerEvent>

// Filters a timer's events so that each timeout is seen before the timer handles it. eventFilter
// notes the time, tells the callbacks, and passes the event on.
TickRecorder::TickRecorder(QTimer *timer, int lastTick, std::function<void()> afterLast)
    : m_timer(timer),
      m_lastTick(lastTick),
      m_afterLast(std::move(afterLast))
{
    m_ticksNs.reserve(1024);
    timer->installEventFilter(this);
}

bool TickRecorder::eventFilter(QObject *watched, QEvent *event)
{
    // The id check passes over events of other timers running on the same object.
    if (watched == m_timer && event->type() == QEvent::Timer
        && static_cast<QTimerEvent *>(event)->timerId() == m_timer->timerId()) {
        // Read first, so the callback's own time does not delay the reading.
        m_ticksNs.push_back(Probes::nowNs());
        const int tick = static_cast<int>(m_ticksNs.size());
        if (m_onTick)
            m_onTick(tick);
        // Queued, so it runs once the tick's own handler has.
        if (tick == m_lastTick && m_afterLast)
            QMetaObject::invokeMethod(this, m_afterLast, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
