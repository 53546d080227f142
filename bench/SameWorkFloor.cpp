// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "SameWorkFloor.h"

#include "FrameSchedule.h"
#include "Placement.h"
#include "PlaybackEngine.h"
#include "UiFont.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// As the player rounds its fill to device pixels.
int deviceColumns(float twips, qreal ratio)
{
    return static_cast<int>(std::lround(twips / Placement::kTwipsPerPixel * ratio));
}

} // namespace

SameWorkFloor::SameWorkFloor(int ticks)
    : m_ticks(ticks),
      m_frameRect(Placement::Main::kFrame.pixels()),
      m_barRect(Placement::Main::kProgress.pixels())
{
    setFixedSize(Placement::Main::kClient.pixels().size());
    setWindowTitle(QStringLiteral("same-work floor"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(UiFont::font(UiFont::Weight::Regular));
    m_barRect.setWidth(width());
    m_textRect = Placement::Main::kLength.pixels();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(PlaybackEngine::kTickIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SameWorkFloor::tick);
    prepare();
}

void SameWorkFloor::prepare()
{
    if (!m_frames.empty() && m_ratio == devicePixelRatioF())
        return;
    m_ratio = devicePixelRatioF();
    const QSize device(static_cast<int>(std::lround(m_frameRect.width() * m_ratio)),
                       static_cast<int>(std::lround(m_frameRect.height() * m_ratio)));
    m_frames.clear();
    m_showAt.clear();
    for (int frame = 0; frame < FrameSchedule::kFrameCount; ++frame) {
        const QString name = QStringLiteral("frames/frame%1").arg(frame, 2, 10, QLatin1Char('0'));
        const QString path = m_ratio > 1.0 ? QStringLiteral(":/artwork/2x/%1.png").arg(name)
                                           : QStringLiteral(":/artwork/%1.gif").arg(name);
        QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        if (image.size() != device)
            image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(m_ratio);
        m_frames.push_back(image);
        m_showAt.push_back(static_cast<int>(FrameSchedule::showAtTick(frame)));
    }
    m_columns = {deviceColumns(PlaybackEngine::kStartProgressTwips, m_ratio)};
    m_texts = {QString::fromLatin1(PlaybackEngine::kStartLengthText)};
    for (int tick = 1; tick <= PlaybackEngine::kTotalTicks; ++tick) {
        m_columns.push_back(deviceColumns(PlaybackEngine::progressWidth(tick), m_ratio));
        m_texts.push_back(QString::fromStdString(PlaybackEngine::lengthText(tick)));
    }
    m_tick = 0;
    m_frame = 0;
}

void SameWorkFloor::tick()
{
    const int before = m_tick++;
    if (m_frame < FrameSchedule::kLastFrame && m_showAt[m_frame + 1] == m_tick) {
        ++m_frame;
        update(m_frameRect);
    }
    if (m_columns[m_tick] != m_columns[before])
        update(columns(std::min(m_columns[before], m_columns[m_tick]),
                       std::max(m_columns[before], m_columns[m_tick])));
    if (m_texts[m_tick] != m_texts[before])
        update(m_textRect);
    if (m_tick >= m_ticks || m_frame == FrameSchedule::kLastFrame) {
        m_timer.stop();
        emit finished();
    }
}

QRect SameWorkFloor::columns(int from, int to) const
{
    const int left = static_cast<int>(std::floor(from / m_ratio));
    const int right = static_cast<int>(std::ceil(to / m_ratio));
    return {m_barRect.left() + left, m_barRect.top(), right - left, m_barRect.height()};
}

void SameWorkFloor::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QColor background = palette().color(backgroundRole());
    for (const QRect &rect : event->region()) {
        if (!m_frameRect.contains(rect) && !m_barRect.contains(rect) && !m_textRect.contains(rect))
            painter.fillRect(rect, background);
    }
    const QRect &dirty = event->rect();
    if (dirty.intersects(m_frameRect))
        painter.drawImage(m_frameRect.topLeft(), m_frames[static_cast<std::size_t>(m_frame)]);
    if (dirty.intersects(m_barRect)) {
        const qreal filled = m_columns[static_cast<std::size_t>(m_tick)] / m_ratio;
        const QRectF fill(m_barRect.left(), m_barRect.top(), filled, m_barRect.height());
        painter.fillRect(QRectF(m_barRect).adjusted(filled, 0, 0, 0), background);
        painter.fillRect(fill, Placement::Main::kProgressColour);
    }
    if (dirty.intersects(m_textRect)) {
        painter.fillRect(m_textRect, background);
        painter.drawText(m_textRect, Qt::AlignRight | Qt::AlignTop,
                         m_texts[static_cast<std::size_t>(m_tick)]);
    }
}
