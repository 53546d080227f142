// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ProgressShape.h"

#include "Placement.h"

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
    const double filledBefore = filledPixels();
    m_widthTwips = twips;
    const double filledAfter = filledPixels();
    // The widget spans the fill, rounded up to whole pixels: most ticks move the bar by less
    // than a device pixel, and then neither its size nor its picture changes.
    resize(static_cast<int>(std::ceil(filledAfter)), height());
    setVisible(twips > 0.0F);

    // Growing repaints only the new columns; a fill that moves inside a pixel needs its strip.
    if (filledAfter != filledBefore) {
        const int left = static_cast<int>(std::floor(std::min(filledBefore, filledAfter)));
        const int right = static_cast<int>(std::ceil(std::max(filledBefore, filledAfter)));
        update(left, 0, right - left, height());
    }
}

void ProgressShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRectF(0.0, 0.0, filledPixels(), height()), m_colour);
}

double ProgressShape::filledPixels() const
{
    const double ratio = devicePixelRatioF();
    return std::round(m_widthTwips / Placement::kTwipsPerPixel * ratio) / ratio;
}
