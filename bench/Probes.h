// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// What the process itself can tell about its time, CPU and memory, read straight from the kernel.
namespace Probes {

// CLOCK_MONOTONIC (the performance counter on Windows) in nanoseconds: one clock for the whole
// machine, so a child's figure can be set against the moment its parent started it.
std::int64_t nowNs();

// CPU time of every thread of this process, user and system.
double processCpuSeconds();

// Peak resident memory (VmHWM; the peak working set on Windows) in KiB.
long peakResidentKiB();

// Voluntary context switches of every thread: each one is a sleep that some wake-up ended;
// -1 where the system does not count them (Windows).
long voluntarySwitches();

} // namespace Probes
