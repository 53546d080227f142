// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

// The least work plain Qt needs to put the cartoon's changing pixels on screen: one widget on
// the same timer, every picture decoded before the first tick, and each tick repainting
// only what it changed (the picture, the bar's new device columns, the time's text). The
// program's tables fill it in beforehand; none of its code runs while it plays.
class SameWorkFloor : public QWidget
{
    Q_OBJECT

public:
    // Stops after `ticks`, or at the last picture.
    explicit SameWorkFloor(int ticks);

    // Decodes the pictures and works out every tick's bar and text at this widget's scale, again
    // if it is not the one they were made for.
    void prepare();
    void start() { m_timer.start(); }

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();
    // The logical rectangle that holds the bar's device columns [from, to).
    QRect columns(int from, int to) const;

    QTimer m_timer;
    int m_ticks = 0;
    qreal m_ratio = 1.0;
    QRect m_frameRect;
    QRect m_barRect;
    QRect m_textRect;
    std::vector<QImage> m_frames;
    std::vector<int> m_showAt; // by frame
    std::vector<int> m_columns; // by tick
    std::vector<QString> m_texts; // by tick
    int m_tick = 0;
    int m_frame = 0;
};
