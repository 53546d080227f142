// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "BenchOptions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Reads the arguments from left to right over the defaults of a full run, so a later one wins:
// "--smoke --runs 5" plays five times, "--runs 5 --smoke" once. Arguments it does not know, and a
// --runs or --scale with nothing after it, are skipped.
BenchOptions BenchOptions::parse(int argc, char **argv)
{
    BenchOptions options;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--smoke") == 0) {
            options.smoke = true;
            options.playbacks = 1;
            options.startups = 2;
            options.memoryRuns = 1;
            options.ticks = 52; // past the first change of picture
            options.memoryTicks = 10;
            options.floorRuns = 1;
            options.idleMs = 300;
            options.idleEnded = false;
        } else if (std::strcmp(argv[index], "--runs") == 0 && index + 1 < argc) {
            // atoi gives 0 for text that is no number, which becomes one playback here.
            options.playbacks = std::max(1, std::atoi(argv[++index]));
        } else if (std::strcmp(argv[index], "--scale") == 0 && index + 1 < argc) {
            options.scale = argv[++index];
        }
    }
    return options;
}
