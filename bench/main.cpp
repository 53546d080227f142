// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Prints how the player does against the floor that Qt itself sets, side by side in one run:
// tick timing at rest and with every core busy, start-up, peak memory, CPU, the work of one
// tick, the time a tick takes to reach the screen, CPU against floors for the same work, and
// wake-ups at rest. It prints figures only and never fails on a time.
#include "BenchApplication.h"
#include "BenchLines.h"
#include "BenchOptions.h"
#include "ChildModes.h"
#include "Sections.h"

#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QSysInfo>

#include <cstdio>
#include <thread>

namespace {

QString cpuModel()
{
#ifdef Q_OS_WIN
    const QSettings processor(
        QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0"),
        QSettings::NativeFormat);
    const QString name = processor.value(QStringLiteral("ProcessorNameString")).toString();
    if (!name.isEmpty())
        return name.trimmed();
#endif
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("model name"))
                return QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
        }
    }
    return QStringLiteral("unknown CPU");
}

} // namespace

int main(int argc, char *argv[])
{
    const int childExit = ChildModes::runIfChild(argc, argv);
    if (childExit >= 0)
        return childExit;

    const BenchOptions options = BenchOptions::parse(argc, argv);
    // The whole run at one scale, the children that it starts included.
    qputenv("QT_SCALE_FACTOR", options.scale);
    BenchApplication app(argc, argv);
    std::printf("kavardashka_bench%s: Qt %s, platform %s, scale %s, %u cores, %s, %s\n",
                options.smoke ? " --smoke" : "", qVersion(),
                qPrintable(QGuiApplication::platformName()), options.scale.constData(),
                std::thread::hardware_concurrency(), qPrintable(cpuModel()),
                qPrintable(QSysInfo::prettyProductName()));

    std::vector<PlaybackRecord> player;
    std::vector<PlaybackRecord> bare;
    Sections::tickTiming(app, options, player, bare);
    int failedChildren = Sections::startup(options);
    failedChildren += Sections::memory(options);
    Sections::cpu(player, bare);
    Sections::workPerTick(player, bare);
    Sections::screenLatency(options);
    failedChildren += Sections::sameWorkCpu(options);
    failedChildren += Sections::wakeUps(options);
    // A child that fails leaves a figure out, so the run did not measure what it says.
    if (failedChildren > 0)
        std::printf("\n%d child run(s) gave no figures.\n", failedChildren);
    else
        std::printf("\n%s %s.\n", BenchLines::kDone, options.scale.constData());
    std::fflush(stdout);
    return failedChildren > 0 ? 1 : 0;
}
