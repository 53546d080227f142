// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Start-up and memory are measured in fresh processes of this same program, started with
// KAVARDASHKA_BENCH_CHILD naming what to do. Each child prints `key value` lines.
namespace Children {

inline constexpr const char *kModeVariable = "KAVARDASHKA_BENCH_CHILD";
inline constexpr const char *kTicksVariable = "KAVARDASHKA_BENCH_TICKS";

// The modes: start-up to the first paint, and peak memory through a playback, each of the
// player, of a bare window and of a bare window with one label.
inline const QString kStartupPlayer = QStringLiteral("startup-player");
inline const QString kStartupBare = QStringLiteral("startup-bare");
inline const QString kStartupText = QStringLiteral("startup-text");
inline const QString kMemoryPlayer = QStringLiteral("memory-player");
inline const QString kMemoryBare = QStringLiteral("memory-bare");
inline const QString kMemoryText = QStringLiteral("memory-text");

// Runs the child named by the environment and returns its exit code, or -1 when this is not
// a child.
int runIfChild(int &argc, char **argv);

// Starts a child in `mode` and returns what it printed, plus `spawn-ns`: the moment just
// before it was started. Empty when it failed.
QMap<QString, double> run(const QString &mode, int ticks);

} // namespace Children
