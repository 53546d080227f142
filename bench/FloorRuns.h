// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class BenchApplication;

// CPU over a playback against the floors for the same work, and wake-ups at rest, each kind in
// fresh processes of this program so that none carries another's state or the benchmark's.
namespace FloorRuns {

// True for the child modes below; childMain runs one and returns its exit code.
bool isChildMode(const QString &mode);
int childMain(BenchApplication &app, const QString &mode, int ticks);

// `runs` playbacks of `ticks` each of the player, the same-work floor and the label floor,
// alternating, with the ratios of their median CPU times.
void cpu(int runs, int ticks);

// Each resting state in a process of its own, all at once, idle for `ms`: timer events, the
// objects they went to, and wake-ups of every thread. The ended state needs a whole playback
// first and is left out when `withEnded` is false.
void idle(int ms, bool withEnded);

} // namespace FloorRuns
