// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class BenchApplication;
class frmMain;

// What the child processes of the sections on CPU against the same-work floors and on wake-ups
// at rest do, each printing `key value` lines for ChildRun.
namespace FloorRuns {

// Process CPU and wall time from Play to just after the last of `ticks`, and the window's
// repaint-and-flush cycles: cpu-ms, wall-ms, updates. The player is shown already.
int playerCpu(BenchApplication &app, frmMain &window, int ticks);
// The same of the same-work floor, or with `label` of the label-on-change floor.
int floorCpu(BenchApplication &app, bool label, int ticks);

// Brings the shown player to the resting state that `mode` names (one of ChildModes' idle
// modes) and counts what wakes the process in the next `ms`: timers, timers-of, wakeups, woken,
// threads.
int playerIdle(BenchApplication &app, frmMain &window, const QString &mode, int ms);
// The same of a bare window of the player's size, with the program's icon where `icon`.
int bareIdle(BenchApplication &app, bool icon, int ms);

} // namespace FloorRuns
