// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class BenchApplication;
class PlayerDriver;
class QWidget;
class frmMain;

// One playback, tick by tick: when each timeout was dispatched and what the event loop did
// between it and the next.
struct PlaybackRecord
{
    std::int64_t playNs = 0; // just before the click on Play, or the bare timer's start
    std::vector<std::int64_t> ticksNs;
    std::int64_t lastPaintNs = 0; // end of the repaint after the last tick; 0 for a bare timer
    double cpuSeconds = 0.0;
    // Per tick, up to the next one: outermost dispatches (the tick, the repaint it causes).
    std::vector<double> workUs;
    std::vector<double> handlerUs; // the timeout's own dispatch: engine and view updates
    std::vector<double> paintedPixels;
    std::vector<int> paintEvents;
    std::vector<bool> frameChanged;

    double wallSeconds() const; // Play to the last tick
    std::vector<double> latenessMs() const; // each tick against the tick grid from Play
    int ticksLost() const; // grid slots that passed with no tick
};

namespace Playback {

// `ticks` of playback in a player window that has not played yet, shown here if it is not
// already, from a real click on Play.
PlaybackRecord runPlayer(BenchApplication &app, frmMain &window, int ticks);

// Pauses the player after `ticks` ticks where that is before the end, where the engine stops
// by itself.
void pauseBeforeTheEnd(const PlayerDriver &driver, int ticks);

// A bare precise QTimer at the player's tick for `ticks` timeouts: the floor the toolkit sets.
PlaybackRecord runBareTimer(BenchApplication &app, int ticks);

// Shows the window and waits until it is on screen and painted.
bool showAndSettle(QWidget &window);

// Runs the event loop for `ms`.
void spin(int ms);

} // namespace Playback
