// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "PictureBox.h"

#include "DeviceGrid.h"
#include "FocusRing.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    // The picture and the border cover every pixel, so nothing behind needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const ScaledPicture &picture)
{
    m_picture = picture;
    m_image = QImage();
    if (isVisible())
        m_image = m_picture.image(deviceSize(), devicePixelRatioF());
    update();
}

void PictureBox::decodeAhead()
{
    if (m_picture.isNull())
        return;
    const QSize size = deviceSize();
    if (m_image.size() != size)
        m_image = m_picture.image(size, devicePixelRatioF());
}

void PictureBox::discardIfHidden()
{
    if (!isVisible())
        m_image = QImage();
}

void PictureBox::setBorder(Border border)
{
    m_border = border;
    // The frame style only sets the contents margins; paintEvent draws the border itself.
    switch (border) {
    case Border::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Border::Flat:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case Border::Sunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(1);
    update();
}

void PictureBox::showEvent(QShowEvent *event)
{
    if (m_image.isNull() && !m_picture.isNull())
        m_image = m_picture.image(deviceSize(), devicePixelRatioF());
    QFrame::showEvent(event);
}

void PictureBox::hideEvent(QHideEvent *event)
{
    // Only what is on screen stays decoded: the cartoon shows its frames one at a time, so
    // keeping each one after it has gone would hold all of them by the end.
    if (!event->spontaneous())
        m_image = QImage();
    m_hold.end();
    QFrame::hideEvent(event);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const DeviceGrid grid(painter);
    const QRect outer = grid.snap(rect());
    const int line = borderWidth(grid);
    const QRect inner = outer.adjusted(line, line, -line, -line);

    switch (m_border) {
    case Border::None:
        break;
    case Border::Flat:
        painter.fillRect(outer, palette().color(foregroundRole()));
        break;
    case Border::Sunken:
        // Shadow along the top and left, light along the right and bottom, as Qt's own panel.
        painter.fillRect(outer, palette().light());
        painter.fillRect(outer.left(), outer.top(), outer.width() - line, line, palette().dark());
        painter.fillRect(outer.left(), outer.top(), line, outer.height() - line, palette().dark());
        break;
    }

    // A paint at a scale or place other than the one decoded for (a grab, another screen).
    if (m_image.size() != inner.size() && !m_picture.isNull())
        m_image = m_picture.image(inner.size(), grid.ratio());
    painter.drawImage(inner.topLeft(), m_image);
    // The style's ring, drawn on logical pixels, on the whole ones inside the border's.
    if (m_focusOwner) {
        const QRectF logical = painter.transform().mapRect(QRectF(inner));
        painter.resetTransform();
        FocusRing::paint(painter, *m_focusOwner, *this,
                         QRect(QPoint(qCeil(logical.left()), qCeil(logical.top())),
                               QPoint(qFloor(logical.right()) - 1, qFloor(logical.bottom()) - 1)));
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_hold.pressed(*event);
    emit mouseDown(event->button(), event->position());
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_hold.released(*event);
    emit mouseUp(event->button(), event->position());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!FocusRing::isPressKey(*event)) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key presses once.
    if (!event->isAutoRepeat())
        emit pressedByKey();
}

int PictureBox::borderWidth(const DeviceGrid &grid) const
{
    return m_border == Border::None ? 0 : grid.lineWidth(lineWidth());
}

QSize PictureBox::deviceSize() const
{
    const DeviceGrid grid(*this);
    const int line = borderWidth(grid);
    return grid.snap(rect()).size() - QSize(2 * line, 2 * line);
}
