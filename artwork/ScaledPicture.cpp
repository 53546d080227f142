// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ScaledPicture.h"

#include <QImageReader>

#include <utility>

ScaledPicture::ScaledPicture(QString oneX, QString twoX)
    : m_oneX(std::move(oneX)),
      m_twoX(std::move(twoX))
{
}

const QString &ScaledPicture::path(qreal ratio) const
{
    return ratio > 1.0 ? m_twoX : m_oneX;
}

QImage ScaledPicture::image(QSize deviceSize, qreal ratio) const
{
    QImage image = QImageReader(path(ratio)).read();
    if (image.isNull())
        return image;
    // Opaque pictures are drawn as plain copies of their pixels.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    if (deviceSize.isValid() && image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
