// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "PlaybackEngine.h"

#include "FrameSchedule.h"
#include "PlaybackView.h"

#include <cassert>
#include <string_view>

namespace {

constexpr const char *kLengthPrefix = "00:";
constexpr const char *kLengthSuffix = "/00:23";
constexpr const char *kLeadingZero = "0";

// Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2), whatever the FPU's mode: the
// cast truncates and taking the whole part off a double is exact. Worked out while compiling
// too, for the fixed total below.
constexpr double roundHalfEven(double value)
{
    const auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    const double away = fraction < 0.0 ? -fraction : fraction;
    const std::int64_t step = value < 0.0 ? -1 : 1;
    if (away > 0.5 || (away == 0.5 && whole % 2 != 0))
        return static_cast<double>(whole + step);
    return static_cast<double>(whole);
}

constexpr std::int64_t secondsAt(std::int32_t tick)
{
    return static_cast<std::int64_t>(
        roundHalfEven(static_cast<double>(tick) / PlaybackEngine::kTicksPerSecond));
}

// The label's total is fixed text, as its minutes are: it must read the last frame's time.
constexpr bool isFixedTotal(std::string_view suffix, std::int64_t seconds)
{
    return seconds >= 0 && seconds < 60 && suffix.size() == 6 && suffix[0] == '/'
           && suffix.substr(1, 3) == kLengthPrefix && suffix[4] == '0' + seconds / 10
           && suffix[5] == '0' + seconds % 10;
}

static_assert(FrameSchedule::tagValue(FrameSchedule::kShowAtTags.back())
                  == PlaybackEngine::kTotalTicks,
              "PlaybackEngine::kTotalTicks must be the last frame's show-at tick: change it with "
              "the timetable");
static_assert(isFixedTotal(kLengthSuffix, secondsAt(PlaybackEngine::kTotalTicks)),
              "kLengthSuffix must read the time of the last tick, rounded as the label rounds: "
              "change it, and PlaybackEngine::kStartLengthText, with the total ticks");
constexpr std::string_view kStartText = PlaybackEngine::kStartLengthText;
static_assert(kStartText.starts_with(kLengthPrefix) && kStartText.ends_with(kLengthSuffix)
                  && kStartText.size()
                         == std::string_view(kLengthPrefix).size() + 2
                                + std::string_view(kLengthSuffix).size()
                  && kStartText.substr(std::string_view(kLengthPrefix).size(), 2) == "00",
              "PlaybackEngine::kStartLengthText must be the label of tick 0, kLengthSuffix's "
              "total and all");

} // namespace

PlaybackEngine::PlaybackEngine(PlaybackView &view)
    : m_view(view)
{
}

void PlaybackEngine::play()
{
    // At the end there is no next frame to wait for: start over, as Stop then Play would. (The
    // last frame is only ever on show at rest: the tick that shows it stops the timer.)
    if (lngFrame == FrameSchedule::kLastFrame)
        stop();
    setRunning(true);
}

void PlaybackEngine::pause()
{
    setRunning(false);
}

void PlaybackEngine::stop()
{
    setRunning(false);
    lngTick = 0;
    m_view.hideFrame(lngFrame);
    m_view.showFrame(0);
    lngFrame = 0;
    // The label keeps its last text until the next tick rewrites it.
    m_view.setProgressWidth(0.0F);
}

void PlaybackEngine::tick()
{
    // A tick may still be on its way when the timer stops.
    if (!m_running)
        return;
    assert(lngFrame < FrameSchedule::kLastFrame);

    ++lngTick;
    if (FrameSchedule::showAtTick(lngFrame + 1) == lngTick) {
        m_view.showFrame(lngFrame + 1);
        m_view.hideFrame(lngFrame);
        ++lngFrame;
    }
    m_view.setLengthText(lengthText(lngTick));
    m_view.setProgressWidth(progressWidth(lngTick));

    if (lngFrame == FrameSchedule::kLastFrame)
        setRunning(false);
}

std::string PlaybackEngine::lengthText(std::int32_t tick)
{
    const auto seconds
        = static_cast<std::int16_t>(roundHalfEven(static_cast<double>(tick) / kTicksPerSecond));
    const std::string digits = std::to_string(seconds);
    std::string text = kLengthPrefix;
    if (digits.size() == 1)
        text += kLeadingZero;
    text += digits;
    text += kLengthSuffix;
    return text;
}

float PlaybackEngine::progressWidth(std::int32_t tick)
{
    const std::int32_t product = tick * kFullProgressTwips;
    return static_cast<float>(product / static_cast<double>(kTotalTicks));
}

void PlaybackEngine::setRunning(bool running)
{
    // Re-enabling a running timer would restart its period, so only changes reach the view.
    if (m_running == running)
        return;
    m_running = running;
    m_view.setTimerEnabled(running);
}
