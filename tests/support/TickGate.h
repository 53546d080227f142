// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QTimer;

// Holds back a timer's own ticks and delivers ticks only on demand, as the event loop would,
// so a test plays the cartoon as fast as it likes and the same on any machine.
class TickGate : public QObject
{
    Q_OBJECT

public:
    explicit TickGate(QTimer *timer);

    // One tick, as the event loop would deliver it; a stopped timer gets none.
    bool tick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    bool m_open = false;
};
