// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Start-up, memory and the ticks to the screen are measured in fresh processes of this same
// program (ChildRun), started with KAVARDASHKA_BENCH_CHILD naming what to do. The player in
// them is started by Startup::run, as users start it; each prints `key value` lines.
namespace ChildModes {

inline constexpr const char *kModeVariable = "KAVARDASHKA_BENCH_CHILD";
inline constexpr const char *kTicksVariable = "KAVARDASHKA_BENCH_TICKS";

// Start-up to the first paint, and peak memory through a playback, each of the player, of a
// bare window and of a bare window with one label; and the player watched from outside.
inline const QString kStartupPlayer = QStringLiteral("startup-player");
inline const QString kStartupBare = QStringLiteral("startup-bare");
inline const QString kStartupText = QStringLiteral("startup-text");
inline const QString kMemoryPlayer = QStringLiteral("memory-player");
inline const QString kMemoryBare = QStringLiteral("memory-bare");
inline const QString kMemoryText = QStringLiteral("memory-text");
inline const QString kScreenPlayer = QStringLiteral("screen-player");

// Runs the mode that the environment names and returns its exit code, or -1 when this process
// is not a child.
int runIfChild(int &argc, char **argv);

} // namespace ChildModes
