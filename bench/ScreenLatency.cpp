// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ScreenLatency.h"

#include "Children.h"
#include "FrameSchedule.h"
#include "PictureBox.h"
#include "Playback.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "ScreenWatch.h"
#include "Startup.h"
#include "TickRecorder.h"
#include "frmMain.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdio>

namespace ScreenLatency {

namespace {

// Not a measure of anything: only a child that hangs is waited for this long.
constexpr int kChildTimeoutMs = 60'000;
// After the last tick the child stays up this long, so its last repaint is seen.
constexpr int kTailMs = 200;

} // namespace

std::vector<double> Record::latenciesMs(bool frameChanging) const
{
    std::vector<double> latencies;
    std::size_t report = 0;
    for (std::size_t tick = 0; tick < ticksNs.size(); ++tick) {
        const auto number = static_cast<std::int32_t>(tick + 1);
        const bool changes = FrameSchedule::frameAt(number) != FrameSchedule::frameAt(number - 1);
        while (report < reportsNs.size() && reportsNs[report] < ticksNs[tick])
            ++report;
        if (report == reportsNs.size())
            break;
        const bool beforeNext = tick + 1 == ticksNs.size() || reportsNs[report] < ticksNs[tick + 1];
        if (beforeNext && changes == frameChanging)
            latencies.push_back(static_cast<double>(reportsNs[report] - ticksNs[tick]) / 1e6);
    }
    return latencies;
}

Record measure(int ticks)
{
    Record record;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        record.error
            = QStringLiteral("needs the xcb platform: xvfb-run -a build/bench/kavardashka_bench");
        return record;
    }
    ScreenWatch watch;
    if (!watch.error().isEmpty()) {
        record.error = watch.error();
        return record;
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(Children::kModeVariable), kChildMode);
    environment.insert(QLatin1String(Children::kTicksVariable), QString::number(ticks));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    // Every child prints its start-up moments first; the window's id comes after them.
    bool named = false;
    std::uint32_t window = 0;
    while (!named) {
        if (!child.canReadLine()) {
            if (!child.waitForReadyRead(kChildTimeoutMs))
                break;
            continue;
        }
        const QList<QByteArray> parts = child.readLine().trimmed().split(' ');
        if (parts.size() == 2 && parts[0] == "window")
            window = parts[1].toUInt(&named);
    }
    if (!named || !watch.watch(window)) {
        record.error = named ? watch.error() : QStringLiteral("the player never named its window");
        child.kill();
        child.waitForFinished();
        return record;
    }
    child.write("go\n");
    child.waitForBytesWritten();
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitCode() != 0)
        record.error = QStringLiteral("the player's process failed");
    record.reportsNs = watch.stop();

    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2 && parts[0] == "tick-ns")
            record.ticksNs.push_back(parts[1].toLongLong());
    }
    return record;
}

int childMain(int ticks)
{
    Startup::identifyApplication();
    frmMain window;
    if (!Playback::showAndSettle(window))
        return 1;
    const PlayerDriver driver(window);
    std::printf("window %llu\n", static_cast<unsigned long long>(window.winId()));
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 1;

    QEventLoop loop;
    TickRecorder recorder(driver.timer(), [&](int tick) {
        if (tick != ticks)
            return;
        // Queued, so it runs once the tick's own handler has.
        QMetaObject::invokeMethod(
            &loop,
            [&] {
                if (ticks < PlaybackEngine::kTotalTicks)
                    driver.click(driver.pause());
                QTimer::singleShot(kTailMs, &loop, &QEventLoop::quit);
            },
            Qt::QueuedConnection);
    });
    QTimer::singleShot(kChildTimeoutMs, &loop, &QEventLoop::quit);
    driver.click(driver.play());
    loop.exec();

    for (const std::int64_t tick : recorder.ticksNs())
        std::printf("tick-ns %lld\n", static_cast<long long>(tick));
    std::fflush(stdout);
    return 0;
}

} // namespace ScreenLatency
