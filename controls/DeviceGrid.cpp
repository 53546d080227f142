// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "DeviceGrid.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

DeviceGrid::DeviceGrid(QPainter &painter)
    : m_toDevice(painter.deviceTransform())
{
    painter.setTransform(m_toDevice.inverted());
}

DeviceGrid::DeviceGrid(const QWidget &widget)
    : m_toDevice(QTransform::fromTranslate(widget.mapTo(widget.window(), QPoint()).x(),
                                           widget.mapTo(widget.window(), QPoint()).y())
                 * QTransform::fromScale(widget.devicePixelRatioF(), widget.devicePixelRatioF()))
{
}

QRect DeviceGrid::snap(const QRectF &logical) const
{
    const QRectF device = m_toDevice.mapRect(logical);
    const QPoint topLeft(static_cast<int>(std::lround(device.left())),
                         static_cast<int>(std::lround(device.top())));
    const QPoint end(static_cast<int>(std::lround(device.right())),
                     static_cast<int>(std::lround(device.bottom())));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QRect DeviceGrid::cover(const QRectF &logical) const
{
    return m_toDevice.mapRect(logical).toAlignedRect();
}

int DeviceGrid::lineWidth(int logicalWidth) const
{
    return std::max(1, static_cast<int>(std::lround(logicalWidth * ratio())));
}
