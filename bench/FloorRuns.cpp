// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "FloorRuns.h"

#include "BenchApplication.h"
#include "Children.h"
#include "LabelFloor.h"
#include "PictureBox.h"
#include "Placement.h"
#include "Playback.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "Probes.h"
#include "SameWorkFloor.h"
#include "Startup.h"
#include "Stats.h"
#include "frmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace FloorRuns {

namespace {

const QString kCpuPlayer = QStringLiteral("cpu-player");
const QString kCpuFloor = QStringLiteral("cpu-floor");
const QString kCpuLabel = QStringLiteral("cpu-label");
const QString kIdleBare = QStringLiteral("idle-bare");
const QString kIdleIcon = QStringLiteral("idle-icon");
const QString kIdleRest = QStringLiteral("idle-rest");
const QString kIdlePaused = QStringLiteral("idle-paused");
const QString kIdleEnded = QStringLiteral("idle-ended");
const QString kIdleStopped = QStringLiteral("idle-stopped");
constexpr const char *kIdleMsVariable = "KAVARDASHKA_BENCH_IDLE_MS";

// After the last tick, its repaint and flush are still to come.
constexpr int kTailMs = 100;
constexpr int kBoundMs = 30'000;
// Tool-tip and double-click timers that a click starts have run out by then.
constexpr int kSettleMs = 1000;

// Voluntary context switches by thread: each is a sleep that a wake-up ended. Empty where the
// system does not count them.
QMap<QString, long> switchesByThread()
{
    QMap<QString, long> switches;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task) + QStringLiteral("/status"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                switches.insert(task, line.mid(line.indexOf(':') + 1).trimmed().toLong());
        }
    }
    return switches;
}

// A thread that came counts as woken once more than it slept, one that went as woken once.
long wakeUpsBetween(const QMap<QString, long> &before, const QMap<QString, long> &after)
{
    long wakeUps = 0;
    for (auto it = after.begin(); it != after.end(); ++it)
        wakeUps += before.contains(it.key()) ? it.value() - before.value(it.key()) : it.value() + 1;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            ++wakeUps;
    }
    return wakeUps;
}

QString timerOwner(const QObject *receiver)
{
    QString name = QString::fromLatin1(receiver->metaObject()->className());
    if (const QObject *parent = receiver->parent())
        name += QLatin1Char('<') + QString::fromLatin1(parent->metaObject()->className());
    return name;
}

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

int runCpu(BenchApplication &app, const QString &mode, int ticks)
{
    QEventLoop loop;
    const auto finish = [&loop] {
        QTimer::singleShot(kTailMs, &loop, &QEventLoop::quit);
    };
    std::unique_ptr<QWidget> window;
    std::unique_ptr<PlayerDriver> driver;
    SameWorkFloor *floor = nullptr;
    std::function<void()> start;
    int seen = 0;
    const int last = std::min(ticks, int{PlaybackEngine::kTotalTicks});
    if (mode == kCpuPlayer) {
        Startup::identifyApplication();
        auto player = std::make_unique<frmMain>();
        driver = std::make_unique<PlayerDriver>(*player);
        QObject::connect(driver->timer(), &QTimer::timeout, &loop, [&] {
            if (++seen != last)
                return;
            if (last < PlaybackEngine::kTotalTicks)
                driver->click(driver->pause());
            finish();
        });
        start = [&] {
            driver->click(driver->play());
        };
        window = std::move(player);
    } else if (mode == kCpuFloor) {
        auto same = std::make_unique<SameWorkFloor>(ticks);
        floor = same.get();
        QObject::connect(floor, &SameWorkFloor::finished, &loop, finish);
        start = [floor] {
            floor->start();
        };
        window = std::move(same);
    } else {
        auto label = std::make_unique<LabelFloor>(ticks);
        QObject::connect(label.get(), &LabelFloor::finished, &loop, finish);
        start = [bare = label.get()] {
            bare->start();
        };
        window = std::move(label);
    }
    if (!Playback::showAndSettle(*window))
        return 1;
    if (floor)
        floor->prepare();
    Playback::spin(200);

    long updates = 0;
    app.setEventHook([&](QObject *receiver, QEvent *event) {
        if (receiver == window.get() && event->type() == QEvent::UpdateRequest)
            ++updates;
    });
    QTimer::singleShot(kBoundMs, &loop, &QEventLoop::quit);
    const double cpuStart = Probes::processCpuSeconds();
    const std::int64_t wallStart = Probes::nowNs();
    start();
    loop.exec();
    const double cpu = Probes::processCpuSeconds() - cpuStart;
    const std::int64_t wall = Probes::nowNs() - wallStart;
    app.clearHooks();
    std::printf("cpu-ms %.3f\nwall-ms %.3f\nupdates %ld\n", cpu * 1000.0,
                static_cast<double>(wall) / 1e6, updates);
    std::fflush(stdout);
    return 0;
}

int runIdle(BenchApplication &app, const QString &mode)
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue(kIdleMsVariable, &ok);
    if (!ok || ms <= 0)
        return 2;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<PlayerDriver> driver;
    if (mode == kIdleBare || mode == kIdleIcon) {
        if (mode == kIdleIcon)
            Startup::identifyApplication();
        window = std::make_unique<QWidget>();
        window->setFixedSize(Placement::Main::kClient.pixels().size());
        if (!Playback::showAndSettle(*window))
            return 1;
    } else {
        Startup::identifyApplication();
        auto player = std::make_unique<frmMain>();
        driver = std::make_unique<PlayerDriver>(*player);
        window = std::move(player);
        if (!Playback::showAndSettle(*window))
            return 1;
        if (mode != kIdleRest)
            driver->click(driver->play());
        if (mode == kIdleEnded) {
            if (!waitUntilEnded(driver->timer()))
                return 1;
        } else if (mode != kIdleRest) {
            Playback::spin(200);
            driver->click(mode == kIdlePaused ? driver->pause() : driver->stop());
        }
    }
    Playback::spin(std::min(kSettleMs, ms));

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
    const QMap<QString, long> before = switchesByThread();
    end.start(ms);
    loop.exec();
    const QMap<QString, long> after = switchesByThread();
    app.clearHooks();

    int timerEvents = 0;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        std::printf("timer-to %s %d\n", qPrintable(it.key()), it.value());
        timerEvents += it.value();
    }
    // The end of the wait is the one wake-up that belongs to the benchmark.
    const long wakeUps = after.isEmpty() ? -1 : std::max(0L, wakeUpsBetween(before, after) - 1);
    std::printf("timers %d\nwakeups %ld\nthreads %lld\n", timerEvents, wakeUps,
                static_cast<long long>(after.size()));
    std::fflush(stdout);
    return 0;
}

struct Figures
{
    QMap<QString, double> values;
    QStringList timerOwners;
};

Figures parse(const QByteArray &output)
{
    Figures figures;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 3 && parts[0] == "timer-to")
            figures.timerOwners << QString::fromLatin1(parts[1] + ' ' + parts[2]);
        else if (parts.size() == 2)
            figures.values.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    return figures;
}

} // namespace

bool isChildMode(const QString &mode)
{
    return QStringList{kCpuPlayer, kCpuFloor,   kCpuLabel,  kIdleBare,   kIdleIcon,
                       kIdleRest,  kIdlePaused, kIdleEnded, kIdleStopped}
        .contains(mode);
}

int childMain(BenchApplication &app, const QString &mode, int ticks)
{
    if (mode.startsWith(QLatin1String("cpu-")))
        return runCpu(app, mode, ticks);
    return runIdle(app, mode);
}

void cpu(int runs, int ticks)
{
    std::printf("\n7. CPU over a playback of %d ticks against the floors for the same work, each "
                "in a fresh\n   process, %d run(s) of each, alternating (process CPU time from "
                "Play to %d ms after\n   the last tick; updates: the window's repaint-and-flush "
                "cycles)\n",
                ticks, runs, kTailMs);
    const QStringList modes = {kCpuPlayer, kCpuFloor, kCpuLabel};
    const char *const labels[] = {"player", "same-work floor", "label-on-change floor"};
    QMap<QString, std::vector<double>> cpu;
    QMap<QString, std::vector<double>> updates;
    std::fflush(stdout);
    for (int run = 0; run < runs; ++run) {
        for (const QString &mode : modes) {
            const QMap<QString, double> figures = Children::run(mode, ticks);
            if (!figures.contains(QStringLiteral("cpu-ms")))
                continue;
            cpu[mode].push_back(figures.value(QStringLiteral("cpu-ms")));
            updates[mode].push_back(figures.value(QStringLiteral("updates")));
        }
    }
    const double playMs = ticks * double{PlaybackEngine::kTickIntervalMs};
    for (qsizetype index = 0; index < modes.size(); ++index) {
        const std::vector<double> &each = cpu[modes[index]];
        std::printf("  %-24s median %7.1f ms CPU (min %7.1f, max %7.1f) = %5.2f %% of a core, "
                    "%4.0f updates\n",
                    labels[index], Stats::median(each), Stats::percentile(each, 0),
                    Stats::maximum(each), Stats::median(each) / playMs * 100.0,
                    Stats::median(updates[modes[index]]));
    }
    const auto ratio = [&](const QString &floor) {
        const double of = Stats::median(cpu[floor]);
        return of > 0 ? Stats::median(cpu[kCpuPlayer]) / of : 0.0;
    };
    std::printf("  ratio of medians: %.3f to the same-work floor (target at most 1.2), %.3f to "
                "the label floor (target at most 1.5)\n",
                ratio(kCpuFloor), ratio(kCpuLabel));
}

void idle(int ms, bool withEnded)
{
    std::printf("\n8. Wake-ups at rest: each state in a fresh process, all at once, %.1f s from "
                "1 s after it\n   was reached (timer events, and voluntary context switches of "
                "every thread)\n",
                ms / 1000.0);
    QList<QPair<QString, const char *>> states = {
        {kIdleBare, "bare window"},           {kIdleIcon, "bare window, program's icon"},
        {kIdleRest, "player, before Play"},   {kIdlePaused, "player, paused"},
        {kIdleStopped, "player, after Stop"},
    };
    if (withEnded)
        states.append({kIdleEnded, "player, ended"});
    // What the children say on stderr must not land inside a line of ours.
    std::fflush(stdout);
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const auto &state : std::as_const(states)) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(Children::kModeVariable), state.first);
        environment.insert(QLatin1String(kIdleMsVariable), QString::number(ms));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(), {});
        processes.push_back(std::move(process));
    }
    for (qsizetype index = 0; index < states.size(); ++index) {
        QProcess &process = *processes[static_cast<std::size_t>(index)];
        const char *label = states[index].second;
        if (!process.waitForFinished(ms + 60'000) || process.exitCode() != 0) {
            process.kill();
            process.waitForFinished(1000);
            std::printf("  %-30s did not run\n", label);
            continue;
        }
        const Figures figures = parse(process.readAllStandardOutput());
        const long wakeUps = static_cast<long>(figures.values.value(QStringLiteral("wakeups")));
        std::printf("  %-30s %4.0f timer events, ", label,
                    figures.values.value(QStringLiteral("timers")));
        if (wakeUps < 0)
            std::printf("wake-ups not counted here");
        else
            std::printf("%4ld wake-ups", wakeUps);
        if (!figures.timerOwners.isEmpty())
            std::printf(" (timers of %s)",
                        qPrintable(figures.timerOwners.join(QLatin1String(", "))));
        std::printf("\n");
    }
    if (!withEnded)
        std::printf("  player, ended: needs a whole playback, left out of --smoke\n");
}

} // namespace FloorRuns
