// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Prints how the player does against the floor that Qt itself sets, side by side in one run:
// tick timing at rest and with every core busy, start-up, peak memory, CPU, wake-ups while
// idle and the work of one tick. It prints figures only and never fails on a time.
#include "BenchApplication.h"
#include "Children.h"
#include "CpuLoad.h"
#include "FloorRuns.h"
#include "PictureBox.h"
#include "Placement.h"
#include "Playback.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "ScreenLatency.h"
#include "Stats.h"
#include "frmMain.h"

#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QSysInfo>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace {

constexpr int kTotalTicks = PlaybackEngine::kTotalTicks;

struct Options
{
    bool smoke = false;
    int playbacks = 3; // per kind and condition, alternating player and bare timer
    int startups = 15; // per kind, alternating
    int memoryRuns = 3; // per kind, alternating
    int ticks = kTotalTicks;
    int memoryTicks = kTotalTicks;
    int idleMs = 3000;
    // QT_SCALE_FACTOR for this run and its children.
    QByteArray scale = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ? QByteArray("1")
                                                                      : qgetenv("QT_SCALE_FACTOR");
};

Options parse(int argc, char **argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--smoke") == 0) {
            options.smoke = true;
            options.playbacks = 1;
            options.startups = 2;
            options.memoryRuns = 1;
            options.ticks = 52; // past the first change of picture
            options.memoryTicks = 10;
            options.idleMs = 300;
        } else if (std::strcmp(argv[index], "--runs") == 0 && index + 1 < argc) {
            options.playbacks = std::max(1, std::atoi(argv[++index]));
        } else if (std::strcmp(argv[index], "--scale") == 0 && index + 1 < argc) {
            options.scale = argv[++index];
        }
    }
    return options;
}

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

void printTiming(const char *label, const std::vector<PlaybackRecord> &runs, int ticks)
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
    std::printf("  %-32s %9.4f s  %+8.2f ms %+8.2f ms  %7.3f %7.3f %7.3f  %4d", label,
                Stats::median(wall), (Stats::median(wall) - ideal) * 1000.0,
                (Stats::maximum(wall) - ideal) * 1000.0, Stats::median(late),
                Stats::percentile(late, 99), Stats::maximum(late), lost);
    if (missing > 0)
        std::printf("  (%d ticks never came)", missing);
    std::printf("\n");
}

void tickTiming(BenchApplication &app, const Options &options,
                std::vector<PlaybackRecord> &playerAtRest, std::vector<PlaybackRecord> &bareAtRest)
{
    std::printf("\n1. Tick timing: %d ticks of %d ms, ideal %.3f s from Play to the last tick\n",
                options.ticks, PlaybackEngine::kTickIntervalMs,
                options.ticks * PlaybackEngine::kTickIntervalMs / 1000.0);
    std::printf(
        "   %d run(s) of each, alternating; lateness against the 20 ms grid from Play, pooled\n",
        options.playbacks);
    std::printf("  %-32s %11s  %11s %11s  %7s %7s %7s  %4s\n", "", "Play->last", "vs ideal",
                "worst run", "late50", "late99", "max", "lost");
    std::printf("  %-32s %11s  %11s %11s  %7s %7s %7s  %4s\n", "", "(median)", "", "vs ideal", "ms",
                "ms", "ms", "");

    for (int run = 0; run < options.playbacks; ++run) {
        playerAtRest.push_back(Playback::runPlayer(app, options.ticks));
        bareAtRest.push_back(Playback::runBareTimer(app, options.ticks));
    }
    printTiming("player, at rest", playerAtRest, options.ticks);
    printTiming("bare QTimer, at rest", bareAtRest, options.ticks);

    std::vector<PlaybackRecord> playerBusy;
    std::vector<PlaybackRecord> bareBusy;
    int threads = 0;
    {
        const CpuLoad load;
        threads = load.threads();
        Playback::spin(200);
        for (int run = 0; run < options.playbacks; ++run) {
            playerBusy.push_back(Playback::runPlayer(app, options.ticks));
            bareBusy.push_back(Playback::runBareTimer(app, options.ticks));
        }
    }
    const QByteArray busy = QByteArray::number(threads) + " spinning threads";
    printTiming(("player, " + busy).constData(), playerBusy, options.ticks);
    printTiming(("bare QTimer, " + busy).constData(), bareBusy, options.ticks);

    std::vector<double> paintLag;
    for (const PlaybackRecord &run : playerAtRest) {
        if (run.lastPaintNs > 0)
            paintLag.push_back(static_cast<double>(run.lastPaintNs - run.ticksNs.back()) / 1e6);
    }
    std::printf("  last tick to its repaint done (player, at rest): median %.3f ms\n",
                Stats::median(paintLag));
}

// Each step of a start-up, in ms: from the moment before the previous one to this one.
struct StartupSteps
{
    std::vector<double> total;
    QMap<QString, std::vector<double>> steps;
};

void addStartup(StartupSteps &into, const QMap<QString, double> &figures)
{
    static const QStringList kOrder
        = {QStringLiteral("spawn-ns"),      QStringLiteral("main-ns"),  QStringLiteral("app-ns"),
           QStringLiteral("checked-ns"),    QStringLiteral("built-ns"), QStringLiteral("shown-ns"),
           QStringLiteral("first-paint-ns")};
    double previous = figures.value(kOrder.first());
    for (const QString &key : kOrder.mid(1)) {
        if (!figures.contains(key))
            continue;
        into.steps[key].push_back((figures.value(key) - previous) / 1e6);
        previous = figures.value(key);
    }
    into.total.push_back(
        (figures.value(QStringLiteral("first-paint-ns")) - figures.value(kOrder.first())) / 1e6);
}

void printStartup(const char *label, const StartupSteps &steps)
{
    std::printf("  %-28s median %8.2f ms  min %8.2f  max %8.2f  (%zu runs)\n", label,
                Stats::median(steps.total), Stats::percentile(steps.total, 0),
                Stats::maximum(steps.total), steps.total.size());
    static const QList<QPair<QString, const char *>> kNames
        = {{QStringLiteral("main-ns"), "exec, libraries"},
           {QStringLiteral("app-ns"), "QApplication"},
           {QStringLiteral("checked-ns"), "reader check"},
           {QStringLiteral("built-ns"), "window built"},
           {QStringLiteral("shown-ns"), "show()"},
           {QStringLiteral("first-paint-ns"), "to first paint"}};
    std::printf("  %-28s", "    of which (medians)");
    for (const auto &[key, name] : kNames) {
        if (steps.steps.contains(key))
            std::printf(" %s %.2f,", name, Stats::median(steps.steps.value(key)));
    }
    std::printf("\n");
}

void startup(const Options &options)
{
    std::printf(
        "\n2. Start-up: process start to the end of the first paint, %d runs each, alternating\n",
        options.startups);
    const QStringList modes
        = {Children::kStartupPlayer, Children::kStartupBare, Children::kStartupText};
    QMap<QString, StartupSteps> steps;
    for (int run = 0; run < options.startups; ++run) {
        for (const QString &mode : modes) {
            const QMap<QString, double> figures = Children::run(mode, 0);
            if (figures.contains(QStringLiteral("first-paint-ns")))
                addStartup(steps[mode], figures);
        }
    }
    printStartup("player (as app/main.cpp)", steps[modes[0]]);
    printStartup("bare window, same size", steps[modes[1]]);
    printStartup("bare window + one label", steps[modes[2]]);
    const auto ratio = [&](const QString &floor) {
        const double of = Stats::median(steps[floor].total);
        return of > 0 ? Stats::median(steps[modes[0]].total) / of : 0.0;
    };
    std::printf("  ratio of medians: %.3f to the bare window (target at most 1.3), %.3f to the "
                "window with a label (target at most 1.05)\n",
                ratio(modes[1]), ratio(modes[2]));
}

void memory(const Options &options)
{
    std::printf("\n3. Peak resident memory (VmHWM) through a playback of %d ticks, %d runs each\n",
                options.memoryTicks, options.memoryRuns);
    const QStringList modes
        = {Children::kMemoryPlayer, Children::kMemoryBare, Children::kMemoryText};
    QMap<QString, std::vector<double>> peaks;
    for (int run = 0; run < options.memoryRuns; ++run) {
        for (const QString &mode : modes) {
            const QMap<QString, double> figures = Children::run(mode, options.memoryTicks);
            if (figures.contains(QStringLiteral("peak-kib")))
                peaks[mode].push_back(figures.value(QStringLiteral("peak-kib")));
        }
    }
    const double player = Stats::median(peaks[modes[0]]);
    const double bare = Stats::median(peaks[modes[1]]);
    const double text = Stats::median(peaks[modes[2]]);
    std::printf("  %-34s median %8.0f KiB\n", "player, whole playback", player);
    std::printf("  %-34s median %8.0f KiB\n", "bare window + bare timer", bare);
    std::printf("  %-34s median %8.0f KiB\n", "bare window + one label + timer", text);
    std::printf("  player - bare: %+.2f MiB (target at most +8 MiB); player - window with a label: "
                "%+.2f MiB\n",
                (player - bare) / 1024.0, (player - text) / 1024.0);
}

IdleRecord idleOf(BenchApplication &app, const Options &options)
{
    return Playback::idleFor(app, options.idleMs);
}

void printIdle(const char *label, const IdleRecord &idle, int ms)
{
    if (idle.wakeUps < 0)
        std::printf("  %-34s %4ld timer events, wake-ups not counted here, in %.1f s\n", label,
                    idle.timerEvents, ms / 1000.0);
    else
        std::printf("  %-34s %4ld timer events, %4ld wake-ups in %.1f s\n", label, idle.timerEvents,
                    idle.wakeUps, ms / 1000.0);
}

void cpu(BenchApplication &app, const Options &options, const std::vector<PlaybackRecord> &player,
         const std::vector<PlaybackRecord> &bare)
{
    std::printf("\n4. CPU over a playback (process CPU time / wall time, at rest) and wake-ups "
                "while idle\n");
    std::vector<double> playerCpu;
    std::vector<double> playerShare;
    std::vector<double> bareCpu;
    std::vector<double> bareShare;
    for (const PlaybackRecord &run : player) {
        playerCpu.push_back(run.cpuSeconds * 1000.0);
        playerShare.push_back(run.cpuSeconds / run.wallSeconds() * 100.0);
    }
    for (const PlaybackRecord &run : bare) {
        bareCpu.push_back(run.cpuSeconds * 1000.0);
        bareShare.push_back(run.cpuSeconds / run.wallSeconds() * 100.0);
    }
    std::printf("  %-28s median %8.1f ms CPU = %5.2f %% of one core (target at most 2 %%)\n",
                "player, whole playback", Stats::median(playerCpu), Stats::median(playerShare));
    std::printf("  %-28s median %8.1f ms CPU = %5.2f %% of one core\n", "bare QTimer",
                Stats::median(bareCpu), Stats::median(bareShare));

    // The mouse lands on a button with each click; let Qt's tool-tip timer run out first.
    const int settleMs = options.smoke ? 50 : 1000;
    {
        QWidget window;
        window.setFixedSize(Placement::Main::kClient.pixels().size());
        Playback::showAndSettle(window);
        Playback::spin(settleMs);
        printIdle("bare window", idleOf(app, options), options.idleMs);
    }
    frmMain window;
    const PlayerDriver driver(window);
    Playback::showAndSettle(window);
    Playback::spin(settleMs);
    printIdle("player, stopped before Play", idleOf(app, options), options.idleMs);
    driver.click(driver.play());
    Playback::spin(200);
    driver.click(driver.pause());
    Playback::spin(settleMs);
    printIdle("player, paused", idleOf(app, options), options.idleMs);
    driver.click(driver.stop());
    Playback::spin(settleMs);
    printIdle("player, stopped after Stop", idleOf(app, options), options.idleMs);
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
    std::printf("  %-34s median %8.1f us  p99 %8.1f  max %8.1f  (%zu ticks)\n",
                "player, every tick", Stats::median(all), Stats::percentile(all, 99),
                Stats::maximum(all), all.size());
    std::printf("  %-34s median %8.1f us  p99 %8.1f  max %8.1f  (%zu ticks)\n",
                "player, frame-changing ticks", Stats::median(changing),
                Stats::percentile(changing, 99), Stats::maximum(changing), changing.size());
    std::printf("  %-34s median %8.1f us  p99 %8.1f  max %8.1f  (%zu ticks)\n",
                "player, other ticks", Stats::median(plain), Stats::percentile(plain, 99),
                Stats::maximum(plain), plain.size());
    std::printf("  %-34s median %8.1f us on frame-changing ticks, %.1f us on others\n",
                "  of which the timeout's handler", Stats::median(handlerChanging),
                Stats::median(handlerPlain));
    std::printf("  %-34s median %8.1f us  p99 %8.1f  max %8.1f\n", "bare QTimer (empty slot)",
                Stats::median(floor), Stats::percentile(floor, 99), Stats::maximum(floor));
    const auto unpainted = std::count(paintsPlain.begin(), paintsPlain.end(), 0.0);
    paintsPlain.erase(std::remove(paintsPlain.begin(), paintsPlain.end(), 0.0), paintsPlain.end());
    pixelsPlain.erase(std::remove(pixelsPlain.begin(), pixelsPlain.end(), 0.0), pixelsPlain.end());
    std::printf(
        "  pixels painted per tick: frame-changing median %.0f; other ticks: %td of %zu paint"
        " nothing, the rest median %.0f (max %.0f) in %.0f paint event(s)\n",
        Stats::median(pixelsChanging), unpainted, plain.size(), Stats::median(pixelsPlain),
        Stats::maximum(pixelsPlain), Stats::median(paintsPlain));
}

void printLatency(const char *label, const std::vector<double> &latencies)
{
    std::printf("  %-34s median %6.2f ms  p99 %6.2f  max %6.2f  (%zu ticks)\n", label,
                Stats::median(latencies), Stats::percentile(latencies, 99),
                Stats::maximum(latencies), latencies.size());
}

void screenLatency(const Options &options)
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
    printLatency("frame-changing ticks", changing);
    printLatency("other ticks that changed pixels", plain);
    std::printf("  %zu of %zu ticks reached it; the others left every pixel as it was\n",
                changing.size() + plain.size(), ticks);
}

} // namespace

int main(int argc, char *argv[])
{
    const int childExit = Children::runIfChild(argc, argv);
    if (childExit >= 0)
        return childExit;

    const Options options = parse(argc, argv);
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
    tickTiming(app, options, player, bare);
    startup(options);
    memory(options);
    cpu(app, options, player, bare);
    workPerTick(player, bare);
    screenLatency(options);
    FloorRuns::cpu(options.smoke ? 1 : 5, options.ticks);
    FloorRuns::idle(options.smoke ? options.idleMs : 60'000, !options.smoke);
    std::fflush(stdout);
    return 0;
}
