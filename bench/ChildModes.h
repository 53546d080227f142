// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Start-up, memory, the ticks to the screen, CPU against the floors and wake-ups are measured in
// fresh processes of this same program (ChildRun), started with KAVARDASHKA_BENCH_CHILD naming what
// to do. The player in them is started by Startup::run, as users start it; each prints `key value`
// lines.
namespace ChildModes {

inline constexpr const char *kModeVariable = "KAVARDASHKA_BENCH_CHILD";
inline constexpr const char *kTicksVariable = "KAVARDASHKA_BENCH_TICKS";
// How long the idle modes count wake-ups, in ms.
inline constexpr const char *kIdleMsVariable = "KAVARDASHKA_BENCH_IDLE_MS";

// Start-up to the first paint, and peak memory through a playback, each of the player, of a
// bare window and of a bare window with one label; and the player watched from outside.
inline const QString kStartupPlayer = QStringLiteral("startup-player");
inline const QString kStartupBare = QStringLiteral("startup-bare");
inline const QString kStartupText = QStringLiteral("startup-text");
inline const QString kMemoryPlayer = QStringLiteral("memory-player");
inline const QString kMemoryBare = QStringLiteral("memory-bare");
inline const QString kMemoryText = QStringLiteral("memory-text");
inline const QString kScreenPlayer = QStringLiteral("screen-player");
// CPU over a playback of the player and of the two floors for the same work (FloorRuns).
inline const QString kCpuPlayer = QStringLiteral("cpu-player");
inline const QString kCpuFloor = QStringLiteral("cpu-floor");
inline const QString kCpuLabel = QStringLiteral("cpu-label");
// Wake-ups at rest: a bare window, one with the program's icon, and the player before Play,
// paused, after Stop and at the end of the cartoon.
inline const QString kIdleBare = QStringLiteral("idle-bare");
inline const QString kIdleIcon = QStringLiteral("idle-icon");
inline const QString kIdleRest = QStringLiteral("idle-rest");
inline const QString kIdlePaused = QStringLiteral("idle-paused");
inline const QString kIdleStopped = QStringLiteral("idle-stopped");
inline const QString kIdleEnded = QStringLiteral("idle-ended");

// Runs the mode that the environment names and returns its exit code, or -1 when this process
// is not a child.
int runIfChild(int &argc, char **argv);

} // namespace ChildModes
