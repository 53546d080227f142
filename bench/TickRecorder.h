// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

class QTimer;

// Notes the moment each timeout of one timer is dispatched, before its handler runs, on the
// machine-wide monotonic clock, and says when the last tick of a run has been handled.
class TickRecorder : public QObject
{
    Q_OBJECT

public:
    // `afterLast` runs once the handler of tick `lastTick` (counting from 1) has returned.
    TickRecorder(QTimer *timer, int lastTick, std::function<void()> afterLast);

    // `onTick` gets the number of each tick as it is noted, before its handler runs.
    void setOnTick(std::function<void(int)> onTick) { m_onTick = std::move(onTick); }

    const std::vector<std::int64_t> &ticksNs() const { return m_ticksNs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    int m_lastTick = 0;
    std::function<void()> m_afterLast;
    std::function<void(int)> m_onTick;
    std::vector<std::int64_t> m_ticksNs;
};
