// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

// The unit the windows are laid out in: twips (1/1440 inch), 15 twips to a pixel at 96 dpi.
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

} // namespace Placement
