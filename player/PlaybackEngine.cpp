// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "PlaybackEngine.h"

#include "FrameSchedule.h"
#include "PlaybackView.h"

#include <cassert>
#include <cmath>

namespace {

constexpr const char *kLengthPrefix = "00:";
constexpr const char *kLengthSuffix = "/00:23";
constexpr const char *kLeadingZero = "0";

// Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2), whatever the FPU's mode.
double roundHalfEven(double value)
{
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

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
