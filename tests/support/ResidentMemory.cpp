// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ResidentMemory.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <psapi.h> // after windows.h, whose types it uses
#else
#include <QFile>
#include <QRegularExpression>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ResidentMemory {

#ifdef Q_OS_WIN

long currentKiB()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<long>(counters.WorkingSetSize / 1024);
}

long peakKiB()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

long heapInUseKiB()
{
    // Every heap of the process: which one the C runtime's malloc takes depends on the runtime.
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    if (count == 0 || count > 64)
        return -1;
    SIZE_T busy = 0;
    for (DWORD i = 0; i < count; ++i) {
        if (!HeapLock(heaps[i]))
            return -1;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                busy += entry.cbData;
        }
        HeapUnlock(heaps[i]);
    }
    return static_cast<long>(busy / 1024);
}

#else

namespace {

// The kB figure on the line `key` of /proc/self/status, or -1.
long statusKiB(const QString &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(key),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

} // namespace

long currentKiB()
{
    return statusKiB(QStringLiteral("VmRSS"));
}

long peakKiB()
{
    return statusKiB(QStringLiteral("VmHWM"));
}

long heapInUseKiB()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator serves every block, and the C library knows none of them.
    return -1;
#elif defined(__GLIBC__)
    // Small blocks in the arenas, big ones mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
    return -1;
#endif
}

#endif

} // namespace ResidentMemory
