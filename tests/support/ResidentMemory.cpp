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

#endif

} // namespace ResidentMemory
