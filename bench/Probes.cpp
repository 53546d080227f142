// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Probes.h"

#include "ResidentMemory.h"

#include <QDir>
#include <QFile>

#include <ctime>

namespace Probes {

namespace {

// The number after `key` in a /proc status file, or -1.
long statusField(const QString &path, const QByteArray &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

std::int64_t nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

double processCpuSeconds()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
}

long peakResidentKiB()
{
    return ResidentMemory::peakKiB();
}

long voluntarySwitches()
{
    long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const long count = statusField(tasks.filePath(task) + QStringLiteral("/status"),
                                       "voluntary_ctxt_switches:");
        if (count > 0)
            total += count;
    }
    return total;
}

} // namespace Probes
