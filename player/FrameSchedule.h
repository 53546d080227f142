// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "FrameGeometry.h"

#include <array>
#include <cstdint>

// The cartoon's fixed timetable: the tick from which each of its pictures is shown.
namespace FrameSchedule {

inline constexpr int kFrameCount = FrameGeometry::kCount;
inline constexpr int kLastFrame = kFrameCount - 1;

// The show-at ticks are the decimal text that the cartoon's frames have always carried, read
// as a double at every comparison as they always were. For these whole ticks a number would
// compare the same; the text is kept as the timetable's original form, not for any need.
inline constexpr std::array<const char *, kFrameCount> kShowAtTags = {
    "0",   "50",  "151", "155", "160", "165", "170", "175", "180", "185", "190",
    "195", "200", "205", "210", "215", "286", "290", "295", "300", "305", "314",
    "316", "318", "334", "336", "338", "340", "342", "344", "346", "348", "427",
    "431", "435", "439", "443", "447", "451", "455", "459",
};

// The frame's show-at text; frame must be in [0, kLastFrame].
const char *tag(int frame);

// The frame's show-at tick, read from its text; frame must be in [0, kLastFrame].
double showAtTick(int frame);

// The frame the timetable puts on screen after `tick` ticks of uninterrupted playback.
int frameAt(std::int32_t tick);

} // namespace FrameSchedule
