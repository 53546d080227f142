// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "BenchApplication.h"

#include "Probes.h"

#include <QAbstractEventDispatcher>

BenchApplication::BenchApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

void BenchApplication::clearHooks()
{
    m_eventHook = nullptr;
    m_dispatchHook = nullptr;
}

bool BenchApplication::notify(QObject *receiver, QEvent *event)
{
    // Qt's Windows dispatcher hands out timers from a timer event of its own: only the event
    // it delivers inside is the program's.
    if (receiver == QAbstractEventDispatcher::instance())
        return QApplication::notify(receiver, event);
    if (m_eventHook)
        m_eventHook(receiver, event);
    if (m_depth > 0 || !m_dispatchHook)
        return QApplication::notify(receiver, event);

    // The event may be gone once delivered, so its type is read first.
    const QEvent::Type type = event->type();
    const std::int64_t start = Probes::nowNs();
    ++m_depth;
    const bool handled = QApplication::notify(receiver, event);
    --m_depth;
    m_dispatchHook(receiver, type, start, Probes::nowNs());
    return handled;
}
