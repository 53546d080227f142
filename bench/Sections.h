// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "BenchOptions.h"
#include "Playback.h"

#include <vector>

class BenchApplication;

// The benchmark's eight sections, each printing its heading, its tables and its notes.
namespace Sections {

// Plays the player and the bare timer at rest and busy; the runs at rest are kept for the
// sections on CPU and work per tick.
void tickTiming(BenchApplication &app, const BenchOptions &options,
                std::vector<PlaybackRecord> &playerAtRest, std::vector<PlaybackRecord> &bareAtRest);
// These two return how many of their child runs gave no figures.
int startup(const BenchOptions &options);
int memory(const BenchOptions &options);
void cpu(const std::vector<PlaybackRecord> &player, const std::vector<PlaybackRecord> &bare);
void workPerTick(const std::vector<PlaybackRecord> &player,
                 const std::vector<PlaybackRecord> &bare);
void screenLatency(const BenchOptions &options);
// These two return how many of their child runs gave no figures.
int sameWorkCpu(const BenchOptions &options);
int wakeUps(const BenchOptions &options);

} // namespace Sections
