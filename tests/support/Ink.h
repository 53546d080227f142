// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QImage;

// Where something is drawn inside a box of a picture: the bounds of the pixels that differ from
// the box's most common colour, taken for its background; empty when there are none.
namespace Ink {

QRect bounds(const QImage &image, const QRect &box);

} // namespace Ink
