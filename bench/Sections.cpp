// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Sections.h"

#include "BenchApplication.h"
#include "BenchLines.h"
#include "ChildModes.h"
#include "ChildRun.h"
#include "CpuLoad.h"
#include "PictureBox.h"
#include "Placement.h"
#include "Playback.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "ScreenLatency.h"
#include "Stats.h"
#include "TablePrinter.h"
#include "frmMain.h"

#include <QMap>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace Sections {

namespace {

QString fixed(double value, int decimals)
{
    return TablePrinter::number(value, decimals);
}

// Median, p99 and maximum with `decimals` places, and how many values there were.
QStringList spread(const std::vector<double> &values, int decimals)
{
    return {fixed(Stats::median(values), decimals), fixed(Stats::percentile(values, 99), decimals),
            fixed(Stats::maximum(values), decimals), QString::number(values.size())};
}

std::vector<double> pooled(const std::vector<PlaybackRecord> &runs,
                           std::vector<double> (PlaybackRecord::*of)() const)
{
    std::vector<double> all;
    for (const PlaybackRecord &run : runs) {
        const std::vector<double> values = (run.*of)();
        all.insert(all.end(), values.begin(), values.end());
    }
    return all;
}

QStringList timingCells(const std::vector<PlaybackRecord> &runs, int ticks)
{
    std::vector<double> wall;
    int lost = 0;
    int missing = 0;
    for (const PlaybackRecord &run : runs) {
        wall.push_back(run.wallSeconds());
        lost += run.ticksLost();
        missing += ticks - static_cast<int>(run.ticksNs.size());
    }
    const std::vector<double> late = pooled(runs, &PlaybackRecord::latenessMs);
    const double ideal = ticks * PlaybackEngine::kTickIntervalMs / 1000.0;
    return {fixed(Stats::median(wall), 4),
            TablePrinter::signedNumber((Stats::median(wall) - ideal) * 1000.0, 2),
            TablePrinter::signedNumber((Stats::maximum(wall) - ideal) * 1000.0, 2),
            fixed(Stats::median(late), 3),
            fixed(Stats::percentile(late, 99), 3),
            fixed(Stats::maximum(late), 3),
            QString::number(lost),
            QString::number(missing)};
}

} // namespace

void tickTiming(BenchApplication &app, const BenchOptions &options,
                std::vector<PlaybackRecord> &playerAtRest, std::vector<PlaybackRecord> &bareAtRest)
{
    std::printf("\n1. Tick timing: %d ticks of %d ms, ideal %.3f s from Play to the last tick\n",
                options.ticks, PlaybackEngine::kTickIntervalMs,
                options.ticks * PlaybackEngine::kTickIntervalMs / 1000.0);
    std::printf(
        "   %d run(s) of each, alternating; lateness against the %d ms grid from Play, pooled\n",
        options.playbacks, PlaybackEngine::kTickIntervalMs);

    for (int run = 0; run < options.playbacks; ++run) {
        frmMain window;
        playerAtRest.push_back(Playback::runPlayer(app, window, options.ticks));
        bareAtRest.push_back(Playback::runBareTimer(app, options.ticks));
    }
    std::vector<PlaybackRecord> playerBusy;
    std::vector<PlaybackRecord> bareBusy;
    int threads = 0;
    {
        const CpuLoad load;
        threads = load.threads();
        Playback::spin(200);
        for (int run = 0; run < options.playbacks; ++run) {
            frmMain window;
            playerBusy.push_back(Playback::runPlayer(app, window, options.ticks));
            bareBusy.push_back(Playback::runBareTimer(app, options.ticks));
        }
    }

    TablePrinter table({QStringLiteral("Play->last\nmedian, s"), QStringLiteral("vs ideal\nms"),
                        QStringLiteral("worst run\nvs ideal, ms"), QStringLiteral("late p50\nms"),
                        QStringLiteral("late p99\nms"), QStringLiteral("late max\nms"),
                        QStringLiteral("ticks\nlost"), QStringLiteral("never\ncame")});
    const QString busy = QStringLiteral(", %1 spinning threads").arg(threads);
    table.addRow(QStringLiteral("player, at rest"), timingCells(playerAtRest, options.ticks));
    table.addRow(QStringLiteral("bare QTimer, at rest"), timingCells(bareAtRest, options.ticks));
    table.addRow(QStringLiteral("player") + busy, timingCells(playerBusy, options.ticks));
    table.addRow(QStringLiteral("bare QTimer") + busy, timingCells(bareBusy, options.ticks));
    table.print();

    std::vector<double> paintLag;
    for (const PlaybackRecord &run : playerAtRest) {
        if (run.lastPaintNs > 0)
            paintLag.push_back(static_cast<double>(run.lastPaintNs - run.ticksNs.back()) / 1e6);
    }
    std::printf("  last tick to its repaint done (player, at rest): median %.3f ms\n",
                Stats::median(paintLag));
}

namespace {

// The moments a start-up child prints after its own start, in order, and the step each ends.
const QList<QPair<QByteArray, QString>> kStartupSteps
    = {{"main-ns", QStringLiteral("exec,\nlibraries")},
       {"app-ns", QStringLiteral("QApplication")},
       {"checked-ns", QStringLiteral("reader\ncheck")},
       {"built-ns", QStringLiteral("window\nbuilt")},
       {"shown-ns", QStringLiteral("show()")},
       {"first-paint-ns", QStringLiteral("to first\npaint")}};

// Each step of a start-up, in ms: from the moment before the previous one to this one.
struct StartupSteps
{
    std::vector<double> total;
    QMap<QByteArray, std::vector<double>> steps;
};

void addStartup(StartupSteps &into, const ChildRun &child)
{
    double previous = static_cast<double>(child.spawnNs());
    for (const auto &[key, name] : kStartupSteps) {
        if (!child.has(key))
            continue;
        into.steps[key].push_back((child.number(key) - previous) / 1e6);
        previous = child.number(key);
    }
    into.total.push_back((child.number("first-paint-ns") - static_cast<double>(child.spawnNs()))
                         / 1e6);
}

} // namespace

int startup(const BenchOptions &options)
{
    std::printf(
        "\n2. Start-up: process start to the end of the first paint, %d runs each, alternating\n",
        options.startups);
    const QStringList modes
        = {ChildModes::kStartupPlayer, ChildModes::kStartupBare, ChildModes::kStartupText};
    const QStringList labels
        = {QStringLiteral("player (Startup::run)"), QStringLiteral("bare window, same size"),
           QStringLiteral("bare window + one label")};
    QMap<QString, StartupSteps> steps;
    int failed = 0;
    for (int run = 0; run < options.startups; ++run) {
        for (const QString &mode : modes) {
            ChildRun child(mode, 0);
            if (child.finish() && child.has("first-paint-ns"))
                addStartup(steps[mode], child);
            else
                ++failed;
        }
    }

    TablePrinter totals({QStringLiteral("median\nms"), QStringLiteral("min\nms"),
                         QStringLiteral("max\nms"), QStringLiteral("runs")});
    QStringList stepHeads;
    for (const auto &[key, name] : kStartupSteps)
        stepHeads << name;
    TablePrinter parts(stepHeads);
    for (qsizetype kind = 0; kind < modes.size(); ++kind) {
        const StartupSteps &of = steps[modes[kind]];
        totals.addRow(labels[kind],
                      {fixed(Stats::median(of.total), 2), fixed(Stats::percentile(of.total, 0), 2),
                       fixed(Stats::maximum(of.total), 2), QString::number(of.total.size())});
        QStringList medians;
        for (const auto &[key, name] : kStartupSteps)
            medians << (of.steps.contains(key) ? fixed(Stats::median(of.steps.value(key)), 2)
                                               : QString());
        parts.addRow(labels[kind], medians);
    }
    totals.print();
    std::printf("  of which, medians in ms:\n");
    parts.print();

    const auto ratio = [&](const QString &floor) {
        const double of = Stats::median(steps[floor].total);
        return of > 0 ? Stats::median(steps[modes[0]].total) / of : 0.0;
    };
    std::printf("  ratio of medians: %.3f to the bare window (target at most 1.3), %.3f to the "
                "window with a label (target at most 1.05)\n",
                ratio(modes[1]), ratio(modes[2]));
    return failed;
}

int memory(const BenchOptions &options)
{
    std::printf("\n3. Peak resident memory (VmHWM) through a playback of %d ticks, %d runs each\n",
                options.memoryTicks, options.memoryRuns);
    const QStringList modes
        = {ChildModes::kMemoryPlayer, ChildModes::kMemoryBare, ChildModes::kMemoryText};
    QMap<QString, std::vector<double>> peaks;
    int failed = 0;
    for (int run = 0; run < options.memoryRuns; ++run) {
        for (const QString &mode : modes) {
            ChildRun child(mode, options.memoryTicks);
            if (child.finish() && child.has("peak-kib"))
                peaks[mode].push_back(child.number("peak-kib"));
            else
                ++failed;
        }
    }
    const double player = Stats::median(peaks[modes[0]]);
    const double bare = Stats::median(peaks[modes[1]]);
    const double text = Stats::median(peaks[modes[2]]);
    TablePrinter table({QStringLiteral("median\nKiB")});
    table.addRow(QStringLiteral("player, whole playback"), {fixed(player, 0)});
    table.addRow(QStringLiteral("bare window + bare timer"), {fixed(bare, 0)});
    table.addRow(QStringLiteral("bare window + one label + timer"), {fixed(text, 0)});
    table.print();
    std::printf("  player - bare: %+.2f MiB (target at most +8 MiB); player - window with a label: "
                "%+.2f MiB\n",
                (player - bare) / 1024.0, (player - text) / 1024.0);
    return failed;
}

namespace {

QStringList cpuCells(const std::vector<PlaybackRecord> &runs)
{
    std::vector<double> cpu;
    std::vector<double> share;
    for (const PlaybackRecord &run : runs) {
        cpu.push_back(run.cpuSeconds * 1000.0);
        share.push_back(run.cpuSeconds / run.wallSeconds() * 100.0);
    }
    return {fixed(Stats::median(cpu), 1), fixed(Stats::median(share), 2)};
}

} // namespace

void cpu(const std::vector<PlaybackRecord> &player, const std::vector<PlaybackRecord> &bare)
{
    std::printf(
        "\n4. CPU over a playback (process CPU time / wall time, at rest); wake-ups at rest "
        "are in 8\n");
    TablePrinter load({QStringLiteral("CPU, median\nms"), QStringLiteral("of one core\n%")});
    load.addRow(QStringLiteral("player, whole playback"), cpuCells(player));
    load.addRow(QStringLiteral("bare QTimer"), cpuCells(bare));
    load.print();
    std::printf("  target: the player at most 2 %% of one core\n");
}

void workPerTick(const std::vector<PlaybackRecord> &player, const std::vector<PlaybackRecord> &bare)
{
    std::printf("\n5. Work per tick: outermost event dispatches from one timeout to the next\n");
    std::printf("   (the tick: engine, view updates; the repaint it causes), at rest, pooled\n");
    std::vector<double> all;
    std::vector<double> changing;
    std::vector<double> plain;
    std::vector<double> pixelsChanging;
    std::vector<double> pixelsPlain;
    std::vector<double> paintsPlain;
    std::vector<double> handlerChanging;
    std::vector<double> handlerPlain;
    for (const PlaybackRecord &run : player) {
        for (std::size_t tick = 0; tick < run.workUs.size() && tick < run.frameChanged.size();
             ++tick) {
            all.push_back(run.workUs[tick]);
            (run.frameChanged[tick] ? handlerChanging : handlerPlain)
                .push_back(run.handlerUs[tick]);
            if (run.frameChanged[tick]) {
                changing.push_back(run.workUs[tick]);
                pixelsChanging.push_back(run.paintedPixels[tick]);
            } else {
                plain.push_back(run.workUs[tick]);
                pixelsPlain.push_back(run.paintedPixels[tick]);
                paintsPlain.push_back(run.paintEvents[tick]);
            }
        }
    }
    std::vector<double> floor;
    for (const PlaybackRecord &run : bare)
        floor.insert(floor.end(), run.workUs.begin(), run.workUs.end());

    TablePrinter table({QStringLiteral("median\nus"), QStringLiteral("p99\nus"),
                        QStringLiteral("max\nus"), QStringLiteral("ticks")});
    table.addRow(QStringLiteral("player, every tick"), spread(all, 1));
    table.addRow(QStringLiteral("player, frame-changing ticks"), spread(changing, 1));
    table.addRow(QStringLiteral("player, other ticks"), spread(plain, 1));
    table.addRow(QStringLiteral("  the timeout's handler alone, frame-changing"),
                 spread(handlerChanging, 1));
    table.addRow(QStringLiteral("  the timeout's handler alone, other ticks"),
                 spread(handlerPlain, 1));
    table.addRow(QStringLiteral("bare QTimer (empty slot)"), spread(floor, 1));
    table.print();

    const auto unpainted = std::count(paintsPlain.begin(), paintsPlain.end(), 0.0);
    paintsPlain.erase(std::remove(paintsPlain.begin(), paintsPlain.end(), 0.0), paintsPlain.end());
    pixelsPlain.erase(std::remove(pixelsPlain.begin(), pixelsPlain.end(), 0.0), pixelsPlain.end());
    std::printf(
        "  pixels painted per tick: frame-changing median %.0f; other ticks: %td of %zu paint"
        " nothing, the rest median %.0f (max %.0f) in %.0f paint event(s)\n",
        Stats::median(pixelsChanging), unpainted, plain.size(), Stats::median(pixelsPlain),
        Stats::maximum(pixelsPlain), Stats::median(paintsPlain));
}

void screenLatency(const BenchOptions &options)
{
    std::printf("\n6. Ticks to the screen: the tick's dispatch in the player to the X server's "
                "first DAMAGE\n   report of its window, seen by this process, %d run(s) of %d "
                "ticks\n",
                options.playbacks, options.ticks);
    std::vector<double> changing;
    std::vector<double> plain;
    std::size_t ticks = 0;
    for (int run = 0; run < options.playbacks; ++run) {
        const ScreenLatency::Record record = ScreenLatency::measure(options.ticks);
        if (!record.error.isEmpty()) {
            std::printf("  not measured: %s\n", qPrintable(record.error));
            return;
        }
        ticks += record.ticksNs.size();
        const std::vector<double> runChanging = record.latenciesMs(true);
        const std::vector<double> runPlain = record.latenciesMs(false);
        changing.insert(changing.end(), runChanging.begin(), runChanging.end());
        plain.insert(plain.end(), runPlain.begin(), runPlain.end());
    }
    TablePrinter table({QStringLiteral("median\nms"), QStringLiteral("p99\nms"),
                        QStringLiteral("max\nms"), QStringLiteral("ticks")});
    table.addRow(QStringLiteral("frame-changing ticks"), spread(changing, 2));
    table.addRow(QStringLiteral("other ticks that changed pixels"), spread(plain, 2));
    table.print();
    std::printf("  %zu of %zu %s; the others left every pixel as it was\n",
                changing.size() + plain.size(), ticks, BenchLines::kOnScreen);
}

int sameWorkCpu(const BenchOptions &options)
{
    std::printf(
        "\n7. CPU over a playback of %d ticks against the floors for the same work, each in "
        "a fresh\n   process, %d run(s) of each, alternating (process CPU time from Play to "
        "just after the\n   last tick; updates: the window's repaint-and-flush cycles)\n",
        options.ticks, options.floorRuns);
    const QStringList modes
        = {ChildModes::kCpuPlayer, ChildModes::kCpuFloor, ChildModes::kCpuLabel};
    const QStringList labels
        = {QStringLiteral("player (Startup::run)"), QStringLiteral("same-work floor"),
           QStringLiteral("label-on-change floor")};
    QMap<QString, std::vector<double>> cpu;
    QMap<QString, std::vector<double>> updates;
    int failed = 0;
    // What the children say on stderr must not land inside a line of ours.
    std::fflush(stdout);
    for (int run = 0; run < options.floorRuns; ++run) {
        for (const QString &mode : modes) {
            ChildRun child(mode, options.ticks);
            if (!child.finish() || !child.has("cpu-ms")) {
                ++failed;
                continue;
            }
            cpu[mode].push_back(child.number("cpu-ms"));
            updates[mode].push_back(child.number("updates"));
        }
    }
    const double playMs = options.ticks * double{PlaybackEngine::kTickIntervalMs};
    TablePrinter table({QStringLiteral("CPU, median\nms"), QStringLiteral("min\nms"),
                        QStringLiteral("max\nms"), QStringLiteral("of one core\n%"),
                        QStringLiteral("updates\nmedian")});
    for (qsizetype kind = 0; kind < modes.size(); ++kind) {
        const std::vector<double> &of = cpu[modes[kind]];
        table.addRow(labels[kind],
                     {fixed(Stats::median(of), 1), fixed(Stats::percentile(of, 0), 1),
                      fixed(Stats::maximum(of), 1), fixed(Stats::median(of) / playMs * 100.0, 2),
                      fixed(Stats::median(updates[modes[kind]]), 0)});
    }
    table.print();
    const auto ratio = [&](const QString &floor) {
        const double of = Stats::median(cpu[floor]);
        return of > 0 ? Stats::median(cpu[modes[0]]) / of : 0.0;
    };
    std::printf("  ratio of medians: %.3f to the same-work floor (target at most 1.2), %.3f to the "
                "label floor (target at most 1.5)\n",
                ratio(modes[1]), ratio(modes[2]));
    return failed;
}

int wakeUps(const BenchOptions &options)
{
    std::printf(
        "\n8. Wake-ups at rest: each state in a fresh process, all at once, for %.1f s from "
        "1 s after\n   it was reached (timer events, and voluntary context switches of "
        "every thread)\n",
        options.idleMs / 1000.0);
    QList<std::pair<QString, QString>> states = {
        {ChildModes::kIdleBare, QStringLiteral("bare window")},
        {ChildModes::kIdleIcon, QStringLiteral("bare window, program's icon")},
        {ChildModes::kIdleRest, QStringLiteral("player, before Play")},
        {ChildModes::kIdlePaused, QStringLiteral("player, paused")},
        {ChildModes::kIdleStopped, QStringLiteral("player, after Stop")},
    };
    if (options.idleEnded)
        states.append({ChildModes::kIdleEnded, QStringLiteral("player, ended")});
    std::fflush(stdout);
    std::vector<std::unique_ptr<ChildRun>> children;
    for (const auto &[mode, label] : std::as_const(states))
        children.push_back(
            std::make_unique<ChildRun>(mode, PlaybackEngine::kTotalTicks, options.idleMs));
    TablePrinter table({QStringLiteral("timer\nevents"), QStringLiteral("wake-ups"),
                        QStringLiteral("threads"), QStringLiteral("what woke")});
    int failed = 0;
    for (qsizetype index = 0; index < states.size(); ++index) {
        ChildRun &child = *children[static_cast<std::size_t>(index)];
        const bool ended = child.finish();
        if (!ended || !child.has("wakeups")) {
            ++failed;
            table.addRow(states[index].second,
                         {QStringLiteral("no figures: ")
                          + (ended ? QStringLiteral("none printed") : child.failure())});
            continue;
        }
        QStringList woke;
        for (const QByteArray &timer : child.values("timers-of"))
            woke << QStringLiteral("timer of ") + QString::fromLatin1(timer);
        for (const QByteArray &thread : child.values("woken"))
            woke << QStringLiteral("thread ") + QString::fromLocal8Bit(thread);
        const double wakeUps = child.number("wakeups");
        table.addRow(states[index].second,
                     {fixed(child.number("timers"), 0),
                      wakeUps < 0 ? QStringLiteral("not counted") : fixed(wakeUps, 0),
                      fixed(child.number("threads"), 0), woke.join(QLatin1String(", "))});
    }
    table.print();
    if (!options.idleEnded)
        std::printf("  player, ended: needs a whole playback, left out of --smoke\n");
    return failed;
}

} // namespace Sections
