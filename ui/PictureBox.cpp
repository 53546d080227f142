// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "PictureBox.h"

#include "DeviceGrid.h"

#include <QApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>

#include <memory>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    // The picture and the border cover every pixel, so nothing behind needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const ScaledPicture &picture)
{
    m_picture = picture;
    discard();
    if (isVisible())
        m_image = m_picture.image(deviceSize(), devicePixelRatioF());
    update();
}

void PictureBox::prepare()
{
    if (m_prepared.valid() || m_picture.isNull())
        return;
    const QSize size = deviceSize();
    const qreal ratio = devicePixelRatioF();
    if (m_image.size() == size)
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    m_prepared = promise->get_future();
    QThreadPool::globalInstance()->start([promise, picture = m_picture, size, ratio] {
        promise->set_value(picture.image(size, ratio));
    });
}

void PictureBox::discard()
{
    if (isVisible())
        return;
    // A decode still running finishes into a promise that nobody waits for.
    m_prepared = {};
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
    takePrepared();
    if (m_image.isNull() && !m_picture.isNull())
        m_image = m_picture.image(deviceSize(), devicePixelRatioF());
    QFrame::showEvent(event);
}

void PictureBox::hideEvent(QHideEvent *event)
{
    // Only what is on screen stays decoded: the cartoon shows its frames one at a time, so
    // keeping each one after it has gone would hold all of them by the end.
    if (!event->spontaneous()) {
        m_prepared = {};
        m_image = QImage();
    }
    letGoOfMouse();
    m_heldButtons = Qt::NoButton;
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

    takePrepared();
    // A paint at a scale or place other than the one prepared for (a grab, another screen).
    if (m_image.size() != inner.size() && !m_picture.isNull())
        m_image = m_picture.image(inner.size(), grid.ratio());
    painter.drawImage(inner.topLeft(), m_image);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // A first press here while another button is already down (that one closed a popup, which
    // took it) leaves Qt with no widget to send the releases to, and it drops them; holding the
    // mouse until the last button is up brings them here.
    if (m_heldButtons == Qt::NoButton && event->buttons() != event->button() && !mouseGrabber())
        holdMouse();
    m_heldButtons = event->buttons();
    emit mouseDown(event->button(), event->position());
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_heldButtons = event->buttons();
    if (m_heldButtons == Qt::NoButton)
        letGoOfMouse();
    emit mouseUp(event->button(), event->position());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

bool PictureBox::eventFilter(QObject *watched, QEvent *event)
{
    // While the mouse is held here, only a popup can take its events (one this box's own
    // release opened, say); the last release there ends the hold all the same, as one here
    // would, else the box would keep every later press of the program.
    if (m_holdingMouse && watched != this && watched->isWidgetType()
        && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->buttons() == Qt::NoButton) {
            letGoOfMouse();
            m_heldButtons = Qt::NoButton;
            emit mouseUp(mouse->button(), mapFromGlobal(mouse->globalPosition()));
        }
    }
    return QFrame::eventFilter(watched, event);
}

void PictureBox::holdMouse()
{
    grabMouse();
    qApp->installEventFilter(this);
    m_holdingMouse = true;
}

void PictureBox::letGoOfMouse()
{
    if (!m_holdingMouse)
        return;
    m_holdingMouse = false;
    qApp->removeEventFilter(this);
    releaseMouse();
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

void PictureBox::takePrepared()
{
    if (m_prepared.valid())
        m_image = m_prepared.get();
}
