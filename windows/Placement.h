// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Artwork.h"
#include "Twips.h"

#include <QColor>
#include <QRect>

// Where everything sits and how it is coloured, in one table. Positions are in twips from the
// top-left of a window's client area.
namespace Placement {

namespace Main {
inline constexpr TwipRect kClient{0, 0, 3360, 3885};
inline constexpr TwipRect kFrame{0, 0, 3360, 2445};
inline constexpr TwipRect kBanner{0, 2460, 3360, 630};
inline constexpr TwipRect kProgress{0, 3090, 15, 165};
inline constexpr TwipRect kPlay{30, 3300, 510, 510};
inline constexpr TwipRect kPause{540, 3300, 510, 510};
inline constexpr TwipRect kStop{1080, 3300, 510, 510};
inline constexpr TwipRect kLength{2100, 3510, 1125, 285};
inline constexpr QColor kProgressColour{0, 0, 255};
} // namespace Main

namespace About {
inline constexpr TwipRect kClient{0, 0, 6390, 7005};
inline constexpr TwipRect kBackground{0, 0, 6390, 6990};
// The television at its drawing's own size.
inline constexpr TwipRect kImage1{120, 150, Artwork::kIconSize.width() * kTwipsPerPixel,
                                  Artwork::kIconSize.height() * kTwipsPerPixel};
inline constexpr TwipRect kTitle{810, 150, 3885, 300};
inline constexpr TwipRect kDescription{810, 390, 5325, 1050};
inline constexpr TwipRect kWWW{750, 1020, 2565, 195}; // sized to its text when shown
inline constexpr TwipRect kEMail{750, 1230, 1695, 225};
inline constexpr TwipRect kCommand1{5580, 6180, 615, 405};
// The etched separator: a white line with a grey one drawn over its top row.
inline constexpr TwipLine kLine1Light{105, 6000, 6210, 6000, 2};
inline constexpr TwipLine kLine1Shadow{90, 6000, 6210, 6000, 1};
inline constexpr QColor kLightColour{255, 255, 255};
inline constexpr QColor kShadowColour{128, 128, 128};
inline constexpr QColor kTextColour{0, 0, 255};
inline constexpr QColor kLinkColour{255, 0, 255};
} // namespace About

} // namespace Placement
