// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

// The first picture of a GIF file as opaque RGB32, for the plain pictures the program carries
// (one full-size image, no transparency): Qt's own reader takes several times as long for
// them. A null image for anything else, which is left to Qt.
namespace GifDecoder {

QImage decode(const QByteArray &file);

} // namespace GifDecoder
