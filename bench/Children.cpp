// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Children.h"

#include "Artwork.h"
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
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace Children {

namespace {

// Where the start-up time goes: each step's end on the machine-wide clock.
void printMoment(const char *key)
{
    std::printf("%s %lld\n", key, static_cast<long long>(Probes::nowNs()));
}

// The steps of app/main.cpp up to the event loop, so that the child starts as the program does.
std::unique_ptr<frmMain> startLikeTheProgram()
{
    Startup::identifyApplication();
    const QByteArrayList missing = Artwork::missingReaders();
    if (!missing.isEmpty())
        qFatal("Qt has no reader for the built-in %s pictures", missing.first().constData());
    // From app-ns to here is the cost of identifying the application and checking the readers;
    // building and showing the window are timed apart below.
    printMoment("checked-ns");
    auto window = std::make_unique<frmMain>();
    printMoment("built-ns");
    window->show();
    printMoment("shown-ns");
    return window;
}

// A window of the player's size with nothing in it: what Qt costs before the program does
// anything; with `text`, one label in the player's font, which is what Qt costs to show any text.
std::unique_ptr<QWidget> startBare(bool text = false)
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(Placement::Main::kClient.pixels().size());
    window->setWindowTitle(QStringLiteral("bare"));
    if (text) {
        // The window is the label's parent and deletes it, so the caller has only the window to
        // keep.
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
    // The walk starts at the object itself, so a paint of the window counts as well as one of a
    // label inside it. A null object, or a chain of parents that ends elsewhere, gives false.
    for (; object; object = object->parent()) {
        if (object == window)
            return true;
    }
    return false;
}

// Prints the moment the first outermost dispatch that painted the window has finished.
int firstPaint(BenchApplication &app, const std::function<QWidget *()> &start)
{
    bool painted = false;
    QWidget *window = nullptr;
    // Both hooks are set before start() runs, so this one can be called while the window is still
    // being built; until start() has returned, `window` is null and nothing counts as painted.
    app.setEventHook([&](QObject *receiver, QEvent *event) {
        if (event->type() == QEvent::Paint && window && isInside(receiver, window))
            painted = true;
    });
    // BenchApplication calls the event hook at every depth but this one only after an outermost
    // dispatch. A paint nested in an expose therefore only sets `painted`, and the time printed is
    // the end of the whole expose, with the work that followed the paint.
    app.setDispatchHook([&](QObject *, QEvent::Type, std::int64_t, std::int64_t end) {
        if (!painted)
            return;
        std::printf("first-paint-ns %lld\n", static_cast<long long>(end));
        // Into a pipe stdout is buffered in blocks, so the line is pushed out now rather than at
        // exit.
        std::fflush(stdout);
        app.clearHooks();
        QCoreApplication::exit(0);
    });
    // Qt paints on the first expose, from the event loop, so `window` is known by then.
    window = start();
    return QCoreApplication::exec();
}

// The peak is that of the whole process so far, start-up included, so it is read after the
// playback. The two figures go on separate lines because run() takes one key and one value from
// each.
void printPeak(double cpuSeconds)
{
    std::printf("peak-kib %ld\ncpu-s %.6f\n", Probes::peakResidentKiB(), cpuSeconds);
    std::fflush(stdout);
}

int ticksFromEnvironment()
{
    bool ok = false;
    // A variable that is unset or no number leaves `ok` false. "52" plays 52 ticks; "abc", "0" and
    // "-3" all play the whole cartoon.
    const int ticks = qEnvironmentVariableIntValue(kTicksVariable, &ok);
    return ok && ticks > 0 ? ticks : PlaybackEngine::kTotalTicks;
}

} // namespace

// The mode is looked up before any application is built, since a process can hold only one at a
// time: on -1 the caller is still free to make its own.
int runIfChild(int &argc, char **argv)
{
    const QString mode = qEnvironmentVariable(kModeVariable);
    if (mode.isEmpty())
        return -1;
    // Printed before the application is built, so app-ns less main-ns is what building it costs.
    printMoment("main-ns");

    BenchApplication app(argc, argv);
    printMoment("app-ns");
    if (mode == kStartupPlayer) {
        // Declared outside the lambda so that the window lives until the event loop has ended, and
        // after `app`, so that it is destroyed before the application. The lambda hands out only a
        // bare pointer to it.
        std::unique_ptr<frmMain> window;
        return firstPaint(app, [&] {
            window = startLikeTheProgram();
            return window.get();
        });
    }
    if (mode == kStartupBare) {
        std::unique_ptr<QWidget> window;
        return firstPaint(app, [&] {
            window = startBare();
            return window.get();
        });
    }
    if (mode == kStartupText) {
        std::unique_ptr<QWidget> window;
        return firstPaint(app, [&] {
            // The label is all that sets this mode apart from the bare one, so the difference
            // between their figures is the cost of showing text.
            window = startBare(true);
            return window.get();
        });
    }
    if (mode == kMemoryPlayer) {
        // Playback::runPlayer builds its own window the way the program does.
        Startup::identifyApplication();
        // The exit code makes run() return no figures at all, rather than those of a player
        // without its pictures.
        if (!Artwork::missingReaders().isEmpty())
            return 1;
        const PlaybackRecord record = Playback::runPlayer(app, ticksFromEnvironment());
        printPeak(record.cpuSeconds);
        return 0;
    }
    if (mode == kMemoryBare || mode == kMemoryText) {
        // The window stays open through the playback below, so its memory is part of the peak.
        std::unique_ptr<QWidget> window = startBare(mode == kMemoryText);
        Playback::showAndSettle(*window);
        const PlaybackRecord record = Playback::runBareTimer(app, ticksFromEnvironment());
        printPeak(record.cpuSeconds);
        return 0;
    }
    if (mode == ScreenLatency::kChildMode)
        return ScreenLatency::childMain(ticksFromEnvironment());
    if (FloorRuns::isChildMode(mode))
        return FloorRuns::childMain(app, mode, ticksFromEnvironment());
    // run() forwards the child's stderr, so this message shows up in the parent's own, while
    // stdout carries only figures.
    std::fprintf(stderr, "unknown %s=%s\n", kModeVariable, qPrintable(mode));
    return 2;
}

// Blocks until the child has ended and returns its figures by key, or an empty map if it ran past
// the limit or gave an exit code other than 0. A child still running then is killed as `process`
// goes out of scope.
QMap<QString, double> run(const QString &mode, int ticks)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kModeVariable), mode);
    environment.insert(QLatin1String(kTicksVariable), QString::number(ticks));
    // The environment has to be in place before start(), which hands it to the child.
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    QMap<QString, double> figures;
    const std::int64_t spawn = Probes::nowNs();
    process.start(QCoreApplication::applicationFilePath(), {});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return figures;
    // A double holds whole nanoseconds exactly up to 2^53, about 104 days on the clock, so
    // differences between moments lose nothing below that.
    figures.insert(QStringLiteral("spawn-ns"), static_cast<double>(spawn));
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        // Lines of any other shape are passed over, such as the empty piece after the last line
        // end. A key printed twice keeps its last value.
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    return figures;
}

} // namespace Children
