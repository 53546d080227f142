// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "FrameSchedule.h"

#include <cassert>
#include <cstdlib>

namespace FrameSchedule {

const char *tag(int frame)
{
    assert(frame >= 0 && frame <= kLastFrame);
    return kShowAtTags[static_cast<std::size_t>(frame)];
}

double showAtTick(int frame)
{
    // The tags are plain digits, so strtod reads them the same in every locale.
    return std::strtod(tag(frame), nullptr);
}

int frameAt(std::int32_t tick)
{
    int frame = 0;
    while (frame < kLastFrame && showAtTick(frame + 1) <= tick)
        ++frame;
    return frame;
}

} // namespace FrameSchedule
