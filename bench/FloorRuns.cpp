// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "FloorRuns.h"

#include "BenchApplication.h"
#include "ChildModes.h"
#include "LabelFloor.h"
#include "PictureBox.h"
#include "Placement.h"
#include "Playback.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "Probes.h"
#include "SameWorkFloor.h"
#include "Startup.h"
#include "frmMain.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace FloorRuns {

namespace {

// After the last tick, its repaint and flush are still to come.
constexpr int kTailMs = 100;
// Not a measure of anything: only a run that hangs is waited for this long.
constexpr int kBoundMs = 30'000;
// Tool-tip and double-click timers that a click starts have run out by then, and so has the
// work the player leaves until after its first paint.
constexpr int kSettleMs = 1000;
// Between Play and the Pause or Stop of a resting state.
constexpr int kPlayedMs = 200;

struct ThreadSwitches
{
    QString name;
    long switches = 0;
};

// Voluntary context switches by thread id: each is a sleep that a wake-up ended. Empty where
// the system does not count them.
QMap<QString, ThreadSwitches> switchesByThread()
{
    QMap<QString, ThreadSwitches> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        ThreadSwitches thread;
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
            if (line.startsWith("Name:"))
                thread.name = QString::fromLocal8Bit(value).replace(QLatin1Char(' '), u'_');
            else if (line.startsWith("voluntary_ctxt_switches:"))
                thread.switches = value.toLong();
        }
        threads.insert(task, thread);
    }
    return threads;
}

QString timerOwner(const QObject *receiver)
{
    QString name = QString::fromLatin1(receiver->metaObject()->className());
    if (const QObject *parent = receiver->parent())
        name += QLatin1Char('<') + QString::fromLatin1(parent->metaObject()->className());
    return name;
}

// Runs the event loop for `ms` and prints the timer events and each thread's wake-ups in it.
int countWakeUps(BenchApplication &app, int ms)
{
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    QMap<QString, int> timers;
    app.setEventHook([&](QObject *receiver, QEvent *event) {
        if (event->type() == QEvent::Timer && receiver != &end)
            ++timers[timerOwner(receiver)];
    });
    const QMap<QString, ThreadSwitches> before = switchesByThread();
    end.start(ms);
    loop.exec();
    const QMap<QString, ThreadSwitches> after = switchesByThread();
    app.clearHooks();

    int timerEvents = 0;
    for (auto it = timers.cbegin(); it != timers.cend(); ++it) {
        std::printf("timers-of %s=%d\n", qPrintable(it.key()), it.value());
        timerEvents += it.value();
    }
    // A thread that came counts as woken once more than it slept, one that went as woken once.
    QMap<QString, long> woken;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto was = before.constFind(it.key());
        woken[it->name] += was != before.cend() ? it->switches - was->switches : it->switches + 1;
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            ++woken[it->name];
    }
    // The end of the wait is the one wake-up that belongs to the benchmark.
    const QString main = after.value(QString::number(QCoreApplication::applicationPid())).name;
    if (woken.contains(main))
        woken[main] = std::max(0L, woken[main] - 1);
    long wakeUps = 0;
    for (auto it = woken.cbegin(); it != woken.cend(); ++it) {
        if (it.value() > 0)
            std::printf("woken %s=%ld\n", qPrintable(it.key()), it.value());
        wakeUps += it.value();
    }
    std::printf("timers %d\nwakeups %ld\nthreads %lld\n", timerEvents,
                after.isEmpty() ? -1 : wakeUps, static_cast<long long>(after.size()));
    std::fflush(stdout);
    return 0;
}

// Waits until the player's timer has stopped by itself at the end of the cartoon.
bool waitUntilEnded(QTimer *timer)
{
    QEventLoop loop;
    QObject::connect(
        timer, &QTimer::timeout, &loop,
        [&] {
            if (!timer->isActive())
                loop.quit();
        },
        Qt::QueuedConnection);
    // Its own timer, so that it goes with the wait and never fires into the idle time.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(kBoundMs);
    loop.exec();
    return !timer->isActive();
}

// Measures from `start` until `finished` was called and the tail after it has run.
int measureCpu(BenchApplication &app, QWidget &window,
               const std::function<void(const std::function<void()> &finished)> &start)
{
    QEventLoop loop;
    long updates = 0;
    app.setEventHook([&](QObject *receiver, QEvent *event) {
        if (receiver == &window && event->type() == QEvent::UpdateRequest)
            ++updates;
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(kBoundMs);
    const double cpuStart = Probes::processCpuSeconds();
    const std::int64_t wallStart = Probes::nowNs();
    start([&loop] { QTimer::singleShot(kTailMs, &loop, &QEventLoop::quit); });
    loop.exec();
    const double cpu = Probes::processCpuSeconds() - cpuStart;
    const std::int64_t wall = Probes::nowNs() - wallStart;
    app.clearHooks();
    std::printf("cpu-ms %.3f\nwall-ms %.3f\nupdates %ld\n", cpu * 1000.0,
                static_cast<double>(wall) / 1e6, updates);
    std::fflush(stdout);
    return 0;
}

} // namespace

int playerCpu(BenchApplication &app, frmMain &window, int ticks)
{
    if (!Playback::showAndSettle(window))
        return 1;
    const PlayerDriver driver(window);
    Playback::spin(kSettleMs);
    const int last = std::min(ticks, int{PlaybackEngine::kTotalTicks});
    int seen = 0;
    return measureCpu(app, window, [&](const std::function<void()> &finished) {
        QObject::connect(driver.timer(), &QTimer::timeout, &window, [&, finished] {
            if (++seen != last)
                return;
            Playback::pauseBeforeTheEnd(driver, ticks);
            finished();
        });
        driver.click(driver.play());
    });
}

int floorCpu(BenchApplication &app, bool label, int ticks)
{
    if (label) {
        LabelFloor floor(ticks);
        if (!Playback::showAndSettle(floor))
            return 1;
        Playback::spin(kSettleMs);
        return measureCpu(app, floor, [&](const std::function<void()> &finished) {
            QObject::connect(&floor, &LabelFloor::finished, &floor, finished);
            floor.start();
        });
    }
    SameWorkFloor floor(ticks);
    if (!Playback::showAndSettle(floor))
        return 1;
    // Decoded again if the screen it came on has another scale.
    floor.prepare();
    Playback::spin(kSettleMs);
    return measureCpu(app, floor, [&](const std::function<void()> &finished) {
        QObject::connect(&floor, &SameWorkFloor::finished, &floor, finished);
        floor.start();
    });
}

int playerIdle(BenchApplication &app, frmMain &window, const QString &mode, int ms)
{
    if (!Playback::showAndSettle(window))
        return 1;
    const PlayerDriver driver(window);
    if (mode != ChildModes::kIdleRest)
        driver.click(driver.play());
    if (mode == ChildModes::kIdleEnded) {
        if (!waitUntilEnded(driver.timer()))
            return 1;
    } else if (mode != ChildModes::kIdleRest) {
        Playback::spin(kPlayedMs);
        driver.click(mode == ChildModes::kIdlePaused ? driver.pause() : driver.stop());
    }
    Playback::spin(std::min(kSettleMs, ms));
    return countWakeUps(app, ms);
}

int bareIdle(BenchApplication &app, bool icon, int ms)
{
    if (icon)
        Startup::identifyApplication();
    QWidget window;
    window.setFixedSize(Placement::Main::kClient.pixels().size());
    if (!Playback::showAndSettle(window))
        return 1;
    Playback::spin(std::min(kSettleMs, ms));
    return countWakeUps(app, ms);
}

} // namespace FloorRuns
