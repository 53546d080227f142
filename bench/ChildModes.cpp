// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ChildModes.h"

#include "BenchApplication.h"
#include "FloorRuns.h"
#include "Placement.h"
#include "Playback.h"
#include "PlaybackEngine.h"
#include "Probes.h"
#include "ScreenLatency.h"
#include "Startup.h"
#include "UiFont.h"
#include "frmMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace ChildModes {

namespace {

// Where the start-up time goes: each step's end on the machine-wide clock.
void printMoment(const char *key)
{
    std::printf("%s %lld\n", key, static_cast<long long>(Probes::nowNs()));
}

void printStep(Startup::Step step)
{
    switch (step) {
    case Startup::Step::ApplicationBuilt:
        printMoment("app-ns");
        break;
    case Startup::Step::ReadersChecked:
        printMoment("checked-ns");
        break;
    case Startup::Step::WindowBuilt:
        printMoment("built-ns");
        break;
    case Startup::Step::WindowShown:
        printMoment("shown-ns");
        break;
    }
}

// A window of the player's size with nothing in it: what Qt costs before the program does
// anything; with `text`, one label in the player's font, which is what Qt costs to show any text.
std::unique_ptr<QWidget> startBare(bool text)
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(Placement::Main::kClient.pixels().size());
    window->setWindowTitle(QStringLiteral("bare"));
    if (text) {
        auto *label
            = new QLabel(QString::fromLatin1(PlaybackEngine::kStartLengthText), window.get());
        label->setFont(UiFont::font(UiFont::Weight::Regular));
        label->setGeometry(Placement::Main::kLength.pixels());
    }
    printMoment("built-ns");
    window->show();
    printMoment("shown-ns");
    return window;
}

bool isInside(QObject *object, const QWidget *window)
{
    for (; object; object = object->parent()) {
        if (object == window)
            return true;
    }
    return false;
}

// Runs the event loop until the first outermost dispatch that painted the shown `window` has
// finished, and prints that moment. Qt paints on the first expose, from the event loop.
int firstPaint(BenchApplication &app, const QWidget &window)
{
    bool painted = false;
    app.setEventHook([&](QObject *receiver, QEvent *event) {
        if (event->type() == QEvent::Paint && isInside(receiver, &window))
            painted = true;
    });
    app.setDispatchHook([&](QObject *, QEvent::Type, std::int64_t, std::int64_t end) {
        if (!painted)
            return;
        std::printf("first-paint-ns %lld\n", static_cast<long long>(end));
        std::fflush(stdout);
        app.clearHooks();
        QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}

void printPeak(double cpuSeconds)
{
    std::printf("peak-kib %ld\ncpu-s %.6f\n", Probes::peakResidentKiB(), cpuSeconds);
    std::fflush(stdout);
}

int ticksFromEnvironment()
{
    bool ok = false;
    const int ticks = qEnvironmentVariableIntValue(kTicksVariable, &ok);
    return ok && ticks > 0 ? ticks : PlaybackEngine::kTotalTicks;
}

int idleMsFromEnvironment()
{
    return qEnvironmentVariableIntValue(kIdleMsVariable);
}

bool isPlayerIdle(const QString &mode)
{
    return mode == kIdleRest || mode == kIdlePaused || mode == kIdleStopped || mode == kIdleEnded;
}

// The player, started as users start it, then measured in place of its event loop.
int runPlayer(int &argc, char **argv, const QString &mode)
{
    BenchApplication *app = nullptr;
    Startup::Hooks hooks;
    hooks.makeApplication = [&app](int &count, char **values) -> std::unique_ptr<QApplication> {
        auto made = std::make_unique<BenchApplication>(count, values);
        app = made.get();
        return made;
    };
    hooks.stepDone = printStep;
    const int ticks = ticksFromEnvironment();
    hooks.runWindow = [&](frmMain &window) {
        if (mode == kStartupPlayer)
            return firstPaint(*app, window);
        if (mode == kScreenPlayer)
            return ScreenLatency::playWatched(window, ticks);
        if (mode == kCpuPlayer)
            return FloorRuns::playerCpu(*app, window, ticks);
        if (isPlayerIdle(mode))
            return FloorRuns::playerIdle(*app, window, mode, idleMsFromEnvironment());
        const PlaybackRecord record = Playback::runPlayer(*app, window, ticks);
        printPeak(record.cpuSeconds);
        return 0;
    };
    return Startup::run(argc, argv, hooks);
}

// Qt's floor beside the player: a bare window, with or without a label.
int runBare(int &argc, char **argv, const QString &mode)
{
    BenchApplication app(argc, argv);
    printMoment("app-ns");
    const bool text = mode == kStartupText || mode == kMemoryText;
    const std::unique_ptr<QWidget> window = startBare(text);
    if (mode == kStartupBare || mode == kStartupText)
        return firstPaint(app, *window);
    Playback::showAndSettle(*window);
    const PlaybackRecord record = Playback::runBareTimer(app, ticksFromEnvironment());
    printPeak(record.cpuSeconds);
    return 0;
}

// The floors for CPU and wake-ups, which run none of the player's code.
int runFloor(int &argc, char **argv, const QString &mode)
{
    BenchApplication app(argc, argv);
    if (mode == kCpuFloor || mode == kCpuLabel)
        return FloorRuns::floorCpu(app, mode == kCpuLabel, ticksFromEnvironment());
    return FloorRuns::bareIdle(app, mode == kIdleIcon, idleMsFromEnvironment());
}

} // namespace

int runIfChild(int &argc, char **argv)
{
    const QString mode = qEnvironmentVariable(kModeVariable);
    if (mode.isEmpty())
        return -1;
    printMoment("main-ns");
    if (mode == kStartupPlayer || mode == kMemoryPlayer || mode == kScreenPlayer
        || mode == kCpuPlayer || isPlayerIdle(mode))
        return runPlayer(argc, argv, mode);
    if (mode == kStartupBare || mode == kStartupText || mode == kMemoryBare || mode == kMemoryText)
        return runBare(argc, argv, mode);
    if (mode == kCpuFloor || mode == kCpuLabel || mode == kIdleBare || mode == kIdleIcon)
        return runFloor(argc, argv, mode);
    std::fprintf(stderr, "unknown %s=%s\n", kModeVariable, qPrintable(mode));
    return 2;
}

} // namespace ChildModes
