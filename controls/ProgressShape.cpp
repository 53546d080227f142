// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ProgressShape.h"

#include "DeviceGrid.h"
#include "Twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ProgressShape::ProgressShape(const QColor &colour, QWidget *parent)
    : QWidget(parent),
      m_colour(colour)
{
    // The fill grows from the left, so a wider widget only needs its new columns painted.
    setAttribute(Qt::WA_StaticContents);
}

void ProgressShape::setWidthTwips(float twips)
{
    if (twips == m_widthTwips)
        return;
    const qreal ratio = devicePixelRatioF();
    const int filledBefore = filledDevicePixels(ratio);
    m_widthTwips = twips;
    const int filledAfter = filledDevicePixels(ratio);
    // The widget is the fewest whole pixels that hold the fill: most ticks move the bar by less
    // than a device pixel, and then neither its size nor its picture changes.
    int width = static_cast<int>(std::floor(filledAfter / ratio));
    while (std::lround(width * ratio) < filledAfter)
        ++width;
    // Resizing a widget, even to its own size, makes Qt work out what it covers again.
    // Empty, it stays shown at no width: a screen reader keeps the bar showing at nought.
    if (width != this->width())
        resize(width, height());

    // Growing repaints only the new columns; a fill that moves inside a pixel needs its strip.
    if (filledAfter != filledBefore) {
        const int left = static_cast<int>(std::floor(std::min(filledBefore, filledAfter) / ratio));
        const int right = static_cast<int>(std::ceil(std::max(filledBefore, filledAfter) / ratio));
        update(left, 0, right - left, height());
    }
}

void ProgressShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const DeviceGrid grid(painter);
    QRect fill = grid.snap(rect());
    fill.setWidth(filledDevicePixels(grid.ratio()));
    painter.fillRect(fill, m_colour);
}

int ProgressShape::filledDevicePixels(qreal ratio) const
{
    return static_cast<int>(std::lround(m_widthTwips / Placement::kTwipsPerPixel * ratio));
}
