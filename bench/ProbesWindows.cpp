// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Probes.h"

#include "ResidentMemory.h"

#include <windows.h>

namespace Probes {

namespace {

double seconds(const FILETIME &time)
{
    const ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
    return static_cast<double>(ticks.QuadPart) * 1e-7; // 100 ns ticks
}

} // namespace

std::int64_t nowNs()
{
    // The performance counter is the machine's one monotonic clock, as CLOCK_MONOTONIC is on Linux.
    static const std::int64_t frequency = [] {
        LARGE_INTEGER value{};
        QueryPerformanceFrequency(&value);
        return static_cast<std::int64_t>(value.QuadPart);
    }();
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    const std::int64_t count = now.QuadPart;
    return count / frequency * 1'000'000'000 + count % frequency * 1'000'000'000 / frequency;
}

double processCpuSeconds()
{
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user))
        return 0;
    return seconds(kernel) + seconds(user);
}

long peakResidentKiB()
{
    return ResidentMemory::peakKiB();
}

long voluntarySwitches()
{
    // Windows keeps no count of the sleeps a thread was woken from.
    return -1;
}

} // namespace Probes
