// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

class QTimer;

// Notes the moment each timeout of one timer is dispatched, before its handler runs, on the
// machine-wide monotonic clock.
class TickRecorder : public QObject
{
    Q_OBJECT

public:
    // `onTick` gets the number of the tick just noted, counting from 1.
    TickRecorder(QTimer *timer, std::function<void(int)> onTick);

    const std::vector<std::int64_t> &ticksNs() const { return m_ticksNs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    std::function<void(int)> m_onTick;
    std::vector<std::int64_t> m_ticksNs;
};
