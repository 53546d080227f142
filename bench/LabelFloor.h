// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;

// A window of the player's size whose one label, in the player's font, is rewritten on the
// same timer only when its text changes: what any ticking window with text costs.
class LabelFloor : public QWidget
{
    Q_OBJECT

public:
    // Stops after `ticks`, or at the cartoon's last tick.
    explicit LabelFloor(int ticks);

    void start() { m_timer.start(); }

signals:
    void finished();

private:
    void tick();

    QTimer m_timer;
    QLabel *m_label = nullptr;
    int m_ticks = 0;
    std::vector<QString> m_texts; // by tick
    int m_tick = 0;
};
