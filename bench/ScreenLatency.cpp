// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ScreenLatency.h"

#include "ChildModes.h"
#include "ChildRun.h"
#include "FrameSchedule.h"
#include "PictureBox.h"
#include "Playback.h"
#include "PlayerDriver.h"
#include "ScreenWatch.h"
#include "TickRecorder.h"
#include "frmMain.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

namespace ScreenLatency {

namespace {

// Not a measure of anything: only a playback that hangs is waited for this long.
constexpr int kPlaybackTimeoutMs = 60'000;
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

    ChildRun child(ChildModes::kScreenPlayer, ticks);
    bool named = false;
    const std::uint32_t window = child.waitFor("window").toUInt(&named);
    if (!named || !watch.watch(window)) {
        record.error = named ? watch.error() : QStringLiteral("the player never named its window");
        return record;
    }
    child.send("go");
    if (!child.finish())
        record.error = QStringLiteral("the player's process failed");
    record.reportsNs = watch.stop();
    for (const QByteArray &tick : child.values("tick-ns"))
        record.ticksNs.push_back(tick.toLongLong());
    return record;
}

int playWatched(frmMain &window, int ticks)
{
    if (!Playback::showAndSettle(window))
        return 1;
    const PlayerDriver driver(window);
    std::printf("window %llu\n", static_cast<unsigned long long>(window.winId()));
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 1;

    QEventLoop loop;
    const TickRecorder recorder(driver.timer(), ticks, [&] {
        Playback::pauseBeforeTheEnd(driver, ticks);
        QTimer::singleShot(kTailMs, &loop, &QEventLoop::quit);
    });
    QTimer::singleShot(kPlaybackTimeoutMs, &loop, &QEventLoop::quit);
    driver.click(driver.play());
    loop.exec();

    for (const std::int64_t tick : recorder.ticksNs())
        std::printf("tick-ns %lld\n", static_cast<long long>(tick));
    std::fflush(stdout);
    return 0;
}

} // namespace ScreenLatency
