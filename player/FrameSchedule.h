// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "FrameGeometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

// The cartoon's fixed timetable: the tick from which each of its pictures is shown.
namespace FrameSchedule {

inline constexpr int kFrameCount = FrameGeometry::kCount;
inline constexpr int kLastFrame = kFrameCount - 1;

// The show-at ticks are the decimal text that the cartoon's frames have always carried, read
// as a double at every comparison as they always were. For these whole ticks a number would
// compare the same; the text is kept as the timetable's original form, not for any need.
inline constexpr auto kShowAtTags = std::to_array<const char *>({
    "0",   "50",  "151", "155", "160", "165", "170", "175", "180", "185", "190",
    "195", "200", "205", "210", "215", "286", "290", "295", "300", "305", "314",
    "316", "318", "334", "336", "338", "340", "342", "344", "346", "348", "427",
    "431", "435", "439", "443", "447", "451", "455", "459",
});

// The frame's show-at text; frame must be in [0, kLastFrame].
const char *tag(int frame);

// The frame's show-at tick, read from its text; frame must be in [0, kLastFrame].
double showAtTick(int frame);

// The frame the timetable puts on screen after `tick` ticks of uninterrupted playback.
int frameAt(std::int32_t tick);

// A tag's tick worked out while compiling, for the checks below and the engine's; -1 unless the
// tag is plain decimal digits (which strtod reads the same in every locale).
constexpr std::int64_t tagValue(const char *tag)
{
    if (tag == nullptr || *tag == '\0')
        return -1;
    std::int64_t value = 0;
    for (; *tag != '\0'; ++tag) {
        if (*tag < '0' || *tag > '9' || value > std::numeric_limits<std::int32_t>::max() / 10)
            return -1;
        value = value * 10 + (*tag - '0');
    }
    return value;
}

constexpr std::int64_t tagValue(int frame)
{
    if (frame < 0 || static_cast<std::size_t>(frame) >= kShowAtTags.size())
        return -1;
    return tagValue(kShowAtTags[static_cast<std::size_t>(frame)]);
}

// The view decodes the next picture on the tick after each change, so no tick may change the
// picture twice in a row; the first tick after a start or a Stop is such a tick too.
constexpr bool ticksApartByTwoOrMore()
{
    for (int frame = 1; frame < static_cast<int>(kShowAtTags.size()); ++frame) {
        if (tagValue(frame - 1) < 0 || tagValue(frame) < tagValue(frame - 1) + 2)
            return false;
    }
    return true;
}

static_assert(kShowAtTags.size() == static_cast<std::size_t>(kFrameCount),
              "assets/frames.conf's count and the show-at tags differ: give every frame a tag");
static_assert(tagValue(0) == 0, "the first frame is on show from tick 0");
static_assert(ticksApartByTwoOrMore(),
              "show-at tags must be whole numbers, each at least 2 ticks after the one before");

} // namespace FrameSchedule
