// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QRect>

// Where everything sits and how it is coloured, in one table. Positions are in twips
// (1/1440 inch) from the top-left of a window's client area, 15 twips to a pixel at 96 dpi.
namespace Placement {

inline constexpr int kTwipsPerPixel = 15;

struct TwipRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect pixels() const
    {
        return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                height / kTwipsPerPixel};
    }
};

// A straight line of a given thickness in pixels, drawn down and to the right of its ends.
struct TwipLine
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int thickness = 1;

    constexpr QRect pixels() const
    {
        return {x1 / kTwipsPerPixel, y1 / kTwipsPerPixel, (x2 - x1) / kTwipsPerPixel + thickness,
                (y2 - y1) / kTwipsPerPixel + thickness};
    }
};

constexpr double toTwips(double pixels)
{
    return pixels * kTwipsPerPixel;
}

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
inline constexpr TwipRect kImage1{120, 150, 480, 480};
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
