// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "PictureIconEngine.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <utility>

PictureIconEngine::PictureIconEngine(ScaledPicture picture, QSize oneX, Drawings drawings)
    : m_picture(std::move(picture)),
      m_oneX(oneX),
      m_drawings(drawings)
{
}

QIconEngine *PictureIconEngine::clone() const
{
    return new PictureIconEngine(*this);
}

QString PictureIconEngine::key() const
{
    return QStringLiteral("PictureIconEngine");
}

void PictureIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                              QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QPixmap PictureIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QImage &drawn = image(drawingFor(size));
    if (drawn.isNull())
        return {};
    const QSize shown = actualSize(size, mode, state);
    QPixmap pixmap
        = QPixmap::fromImage(shown == drawn.size() ? drawn
                                                   : drawn.scaled(shown, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation));
    if (mode == QIcon::Normal)
        return pixmap;
    // The disabled and selected looks are the style's; only window icons come here, never those.
    QIcon styled;
    styled.addPixmap(pixmap);
    return styled.pixmap(shown, mode, state);
}

QSize PictureIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const QSize drawn = drawingSize(drawingFor(size));
    return drawn.width() > size.width() || drawn.height() > size.height()
               ? drawn.scaled(size, Qt::KeepAspectRatio)
               : drawn;
}

QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const Drawing drawing : {OneX, TwoX}) {
        if (m_drawings.testFlag(drawing))
            sizes << drawingSize(drawing);
    }
    return sizes;
}

PictureIconEngine::Drawing PictureIconEngine::drawingFor(QSize size) const
{
    const QSize oneX = drawingSize(OneX);
    const bool covers = size.width() <= oneX.width() && size.height() <= oneX.height();
    return m_drawings.testFlag(OneX) && (covers || !m_drawings.testFlag(TwoX)) ? OneX : TwoX;
}

QSize PictureIconEngine::drawingSize(Drawing drawing) const
{
    return drawing == TwoX ? m_oneX * 2 : m_oneX;
}

const QImage &PictureIconEngine::image(Drawing drawing)
{
    QImage &image = m_images[drawing == TwoX ? 1 : 0];
    if (image.isNull())
        image = m_picture.image(QSize(), drawing == TwoX ? 2.0 : 1.0);
    return image;
}
