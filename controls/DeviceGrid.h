// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QTransform>

class QPainter;
class QWidget;

// The device pixels under a widget. Qt places a widget at a fractional device position when the
// scale is fractional and rounds each edge of what it draws its own way, so one-pixel lines come
// out uneven; drawing through the grid puts every edge on a whole device pixel instead.
class DeviceGrid
{
public:
    // The grid that `painter` draws on; from then on the painter takes device pixels.
    explicit DeviceGrid(QPainter &painter);
    // The grid of the widget's place in its window on its screen, for work done ahead of a paint.
    explicit DeviceGrid(const QWidget &widget);

    qreal ratio() const { return m_toDevice.m11(); }

    // The device pixels whose centres lie inside the logical rectangle: each edge rounded on
    // its own, so that rectangles that touch in logical pixels touch on the device.
    QRect snap(const QRectF &logical) const;

    // Every device pixel that the logical rectangle touches, for clipping to what must be drawn.
    QRect cover(const QRectF &logical) const;

    // A line `logicalWidth` pixels thick: the same whole number of device pixels everywhere.
    int lineWidth(int logicalWidth) const;

private:
    QTransform m_toDevice;
};
