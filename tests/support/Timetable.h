// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

// The cartoon's timetable typed out by the tests themselves, apart from the program's table, so a
// typo there, or in how it is read, shows against this and not only against itself.
namespace Timetable {

inline constexpr std::array<int, 41> kShowAt{
    0,   50,  151, 155, 160, 165, 170, 175, 180, 185, 190, 195, 200, 205,
    210, 215, 286, 290, 295, 300, 305, 314, 316, 318, 334, 336, 338, 340,
    342, 344, 346, 348, 427, 431, 435, 439, 443, 447, 451, 455, 459,
};
inline constexpr int kLastFrame = int(kShowAt.size()) - 1;

// The frame on show once `tick` ticks have been counted from rest.
constexpr int frameAt(int tick)
{
    int frame = 0;
    while (frame < kLastFrame && kShowAt[std::size_t(frame) + 1] <= tick)
        ++frame;
    return frame;
}

} // namespace Timetable
