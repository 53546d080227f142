#pragma once

#include <QColor>
#include <QLine>
#include <QRect>

// Where everything sits and how it is coloured, in one table. Positions are in twips
// (1/1440 inch) from the top-left of a window's client area, 15 twips to a pixel at 96 dpi.
namespace Layout {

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

} // namespace Layout
