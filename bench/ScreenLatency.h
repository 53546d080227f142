// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class frmMain;

// How long a tick takes to reach the screen: the player plays in a child process while this
// one watches its window through the X server, so the figure ends where any other program
// would see the new pixels, not where the timer's dispatch ends.
namespace ScreenLatency {

struct Record
{
    QString error; // why nothing was measured, or empty
    std::vector<std::int64_t> ticksNs; // each tick's dispatch, in the player's process
    std::vector<std::int64_t> reportsNs; // each damage report's arrival, in this one

    // Per tick, from its dispatch to the first report before the next tick; ticks whose
    // report never came (they changed no pixel) are left out.
    std::vector<double> latenciesMs(bool frameChanging) const;
};

// Plays `ticks` ticks in a fresh player in a child process and watches its window.
Record measure(int ticks);

// The child's side, on the shown player: names its window, waits for the go on stdin, plays
// `ticks` ticks and prints each tick's moment.
int playWatched(frmMain &window, int ticks);

} // namespace ScreenLatency
