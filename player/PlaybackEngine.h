// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

class PlaybackView;

// Turns timer ticks into the cartoon and carries out Play, Pause and Stop. Its state is two
// counters and whether the timer runs; everything it changes on screen goes through the view.
class PlaybackEngine
{
public:
    static constexpr int kTickIntervalMs = 20;
    static constexpr std::int32_t kTicksPerSecond = 20; // what the label counts, not 1000 / 20
    static constexpr std::int32_t kTotalTicks = 459;
    static constexpr std::int32_t kFullProgressTwips = 3350;
    static constexpr float kStartProgressTwips = 15.0F;
    static constexpr const char *kStartLengthText = "00:00/00:23";

    explicit PlaybackEngine(PlaybackView &view);

    void play();
    void pause();
    void stop();
    void tick();

    std::int32_t tickCount() const { return lngTick; }
    std::int32_t frame() const { return lngFrame; }
    bool isRunning() const { return m_running; }

    // The label and bar as they read after `tick` ticks.
    static std::string lengthText(std::int32_t tick);
    static float progressWidth(std::int32_t tick);

private:
    void setRunning(bool running);

    // The tick count and the frame on show keep the names the player has always given them;
    // every other member is m_-prefixed.
    PlaybackView &m_view;
    std::int32_t lngTick = 0;
    std::int32_t lngFrame = 0;
    bool m_running = false;
};
