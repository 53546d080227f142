// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PlaybackEngine.h"

#include <QByteArray>
#include <QtGlobal>

// How much the benchmark measures: the full run, or a few seconds with --smoke.
struct BenchOptions
{
    // What a command line of --smoke, --runs N and --scale F asks for.
    static BenchOptions parse(int argc, char **argv);

    bool smoke = false;
    int playbacks = 3; // per kind and condition, alternating player and bare timer
    int startups = 15; // per kind, alternating
    int memoryRuns = 3; // per kind, alternating
    int ticks = PlaybackEngine::kTotalTicks;
    int memoryTicks = PlaybackEngine::kTotalTicks;
    int floorRuns = 5; // per kind, alternating player and the two same-work floors
    int idleMs = 60'000;
    // The player's ended state needs a whole playback before its idle time.
    bool idleEnded = true;
    // QT_SCALE_FACTOR for this run and its children.
    QByteArray scale = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ? QByteArray("1")
                                                                      : qgetenv("QT_SCALE_FACTOR");
};
