// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ScaledPicture.h"

#include <QImageReader>

#include <array>
#include <utility>

namespace {

// An opaque palette picture (one or eight bits a pixel) as RGB32, faster than Qt's own
// conversion; null if a pixel names a colour the palette does not have.
QImage expandPalette(const QImage &indexed)
{
    // Colours the palette lacks stay fully transparent, which no colour of it is once expanded.
    std::array<QRgb, 256> colours{};
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype index = 0; index < table.size() && index < 256; ++index)
        colours[static_cast<std::size_t>(index)] = table[index] | 0xff000000U;
    QImage expanded(indexed.size(), QImage::Format_RGB32);
    if (expanded.isNull())
        return expanded;
    const int width = indexed.width();
    const bool mono = indexed.format() == QImage::Format_Mono;
    QRgb seen = 0xff000000U;
    for (int row = 0; row < indexed.height(); ++row) {
        const uchar *source = indexed.constScanLine(row);
        auto *line = reinterpret_cast<QRgb *>(expanded.scanLine(row));
        for (int x = 0; x < width; ++x) {
            const QRgb colour = colours[mono ? (source[x >> 3] >> (7 - (x & 7))) & 1U : source[x]];
            line[x] = colour;
            seen &= colour;
        }
    }
    return (seen & 0xff000000U) == 0xff000000U ? expanded : QImage();
}

} // namespace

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
    QImage expanded;
    if ((image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono)
        && !image.hasAlphaChannel())
        expanded = expandPalette(image);
    image = !expanded.isNull() ? expanded
                               : image.convertToFormat(image.hasAlphaChannel()
                                                           ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
    if (deviceSize.isValid() && image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
