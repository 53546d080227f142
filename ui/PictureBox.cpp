// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "PictureBox.h"

#include <QHideEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    // The picture and the border cover every pixel, so nothing behind needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicturePath(const QString &path)
{
    m_picturePath = path;
    m_pictureLoaded = false;
    if (isVisible())
        loadPicture();
}

void PictureBox::setBorder(Border border)
{
    m_border = border;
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
}

void PictureBox::showEvent(QShowEvent *event)
{
    loadPicture();
    QFrame::showEvent(event);
}

void PictureBox::hideEvent(QHideEvent *event)
{
    // Only what is on screen stays decoded: the cartoon shows its frames one at a time, so
    // keeping each one after it has gone would hold all 41 by the end.
    if (!event->spontaneous())
        releasePicture();
    QFrame::hideEvent(event);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // No smoothing: at a scale of 2 every pixel is doubled and edges stay crisp.
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), m_pixmap);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->position());
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), event->position());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void PictureBox::loadPicture()
{
    if (m_pictureLoaded || m_picturePath.isEmpty())
        return;
    m_pictureLoaded = true;
    // Through QImage, not QPixmap(path): QPixmap's cache would keep every picture ever shown.
    m_pixmap = QPixmap::fromImage(QImage(m_picturePath));
    update();
}

void PictureBox::releasePicture()
{
    m_pixmap = QPixmap();
    m_pictureLoaded = false;
}
