// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QEvent>

#include <cstdint>
#include <functional>

// QApplication that lets the benchmark see every event: each one as it arrives, and how long
// each outermost dispatch took, which is the work the event loop did for it.
class BenchApplication : public QApplication
{
    Q_OBJECT

public:
    using EventHook = std::function<void(QObject *receiver, QEvent *event)>;
    using DispatchHook = std::function<void(QObject *receiver, QEvent::Type type,
                                            std::int64_t startNs, std::int64_t endNs)>;

    BenchApplication(int &argc, char **argv);

    void setEventHook(EventHook hook) { m_eventHook = std::move(hook); }
    void setDispatchHook(DispatchHook hook) { m_dispatchHook = std::move(hook); }
    void clearHooks();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    EventHook m_eventHook;
    DispatchHook m_dispatchHook;
    int m_depth = 0;
};
