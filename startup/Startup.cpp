// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Startup.h"

#include "Artwork.h"
#include "Identity.h"
#include "Placement.h"
#include "WaylandStart.h"
#include "WindowWatch.h"
#include "Workarounds.h"
#include "frmMain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace Startup {

namespace {

// A message Qt gave while the application was being built, kept back until the start is known
// to have worked: on failure the one line below says it all.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_previousHandler = nullptr;
std::vector<HeldMessage> g_held;
// The command line as it came, before Qt takes its own options out of it.
QStringList g_arguments;

QString optionValue(const QString &option)
{
    const qsizetype at = g_arguments.indexOf(option);
    return at >= 0 ? g_arguments.value(at + 1) : QString();
}

// The names QT_QPA_PLATFORM takes, read from the plugins as Qt itself reads them.
QStringList availablePlatforms()
{
    QStringList names;
    QStringList folders = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"))
                              .split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    for (const QString &folder : std::as_const(folders)) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            const QJsonArray keys = meta.value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const QJsonValue &key : keys)
                names << key.toString().toLower();
        }
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

// The plugin's name as Qt quotes it in its own warning: `... platform plugin "xcb" in ...`.
QString failedPlugin()
{
    for (const HeldMessage &held : g_held) {
        if (held.category != "qt.qpa.plugin")
            continue;
        const qsizetype open = held.text.indexOf(QLatin1Char('"'));
        const qsizetype close = held.text.indexOf(QLatin1Char('"'), open + 1);
        if (open >= 0 && close > open)
            return held.text.mid(open + 1, close - open - 1);
    }
    return QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
}

// The X display as the user named it: Qt's -display option, else DISPLAY.
QString xDisplay()
{
    const QString option = optionValue(QStringLiteral("-display"));
    return option.isEmpty() ? QString::fromLocal8Bit(qgetenv("DISPLAY")) : option;
}

bool displayRefused()
{
    for (const HeldMessage &held : g_held) {
        if (held.category == "qt.qpa.xcb"
            && held.text.contains(QLatin1String("could not connect to display")))
            return true;
    }
    return false;
}

// What failed and how to choose another platform.
QString failureText()
{
    const QString choose = QStringLiteral("choose another platform with QT_QPA_PLATFORM=NAME "
                                          "(available: %1)")
                               .arg(availablePlatforms().join(QLatin1String(", ")));
    if (displayRefused()) {
        const QString display = xDisplay();
        const QString what = display.isEmpty()
                                 ? QStringLiteral("no X display to open: DISPLAY is not set")
                                 : QStringLiteral("cannot open the X display \"%1\"").arg(display);
        return QStringLiteral("%1; start it in a desktop session, or %2").arg(what, choose);
    }
    return QStringLiteral("the Qt platform plugin \"%1\" cannot be loaded; %2")
        .arg(failedPlugin(), choose);
}

void holdStartMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) {
        // Qt is about to abort with half of itself built: say why in one line and leave at
        // once, without running destructors of a platform that never started.
        reportError(failureText());
        std::_Exit(EXIT_FAILURE);
    }
    g_held.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

// The most device pixels a window can have on either side: X11 and Windows keep window
// coordinates in 16 signed bits.
constexpr int kLargestWindowSide = 32767;

// A QT_SCALE_FACTOR that no window could be shown at (not a number, or one that makes the
// player window smaller than a pixel or larger than a window can be) is reported and dropped,
// so the program starts at scale 1. Qt reads it as the application is built.
void checkScaleFactor()
{
    const char *const name = "QT_SCALE_FACTOR";
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        return;
    const QSize window = Placement::Main::kClient.pixels().size();
    const double smallest = 1.0 / std::min(window.width(), window.height());
    const double largest = double(kLargestWindowSide) / std::max(window.width(), window.height());
    bool number = false;
    const double factor = value.toDouble(&number);
    // Written so that nan fails it too.
    if (number && factor >= smallest && factor <= largest)
        return;
    reportError(QString::asprintf(
        "%s=%s cannot work (it takes a number from %.4g to %.4g); starting at scale 1", name,
        value.constData(), smallest, largest));
    qunsetenv(name);
}

// Where Qt cannot reach a desktop (no X display, a platform plugin that will not load) it would
// print a paragraph and abort; instead one line says what failed and how to choose another
// platform, and the program ends with exit code 1.
std::unique_ptr<QApplication> createApplication(int &argc, char **argv,
                                                const decltype(Hooks::makeApplication) &make)
{
    for (int i = 0; i < argc; ++i)
        g_arguments << QString::fromLocal8Bit(argv[i]);
    const QByteArray preferred = Workarounds::beforeApplication();
    g_previousHandler = qInstallMessageHandler(holdStartMessages);
    std::unique_ptr<QApplication> app
        = make ? make(argc, argv) : std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    Workarounds::qtStarted(preferred, xDisplay());
    // The platform started, so what it said on the way is worth seeing after all, but for what
    // a platform tried before it said.
    for (const HeldMessage &held : g_held) {
        if (WaylandStart::fromPlatformThatFailed(held.category, held.text))
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        g_previousHandler(held.type, context, held.text);
    }
    g_held.clear();
    return app;
}

// Without its image readers Qt would show a blank cartoon; refuse to start instead.
bool readersPresent()
{
    const QByteArrayList missing = Artwork::missingReaders();
    for (const QByteArray &format : missing)
        reportError(QStringLiteral("Qt has no reader for the built-in %1 pictures")
                        .arg(QString::fromLatin1(format)));
    return missing.isEmpty();
}

} // namespace

int run(int &argc, char **argv, const Hooks &hooks)
{
    const auto done = [&hooks](Step step) {
        if (hooks.stepDone)
            hooks.stepDone(step);
    };
    checkScaleFactor();
    std::unique_ptr<QApplication> app = createApplication(argc, argv, hooks.makeApplication);
    done(Step::ApplicationBuilt);
    identifyApplication();
    Workarounds::onceApplicationBuilt();
    if (!readersPresent())
        return EXIT_FAILURE;
    done(Step::ReadersChecked);

    int exitCode = EXIT_SUCCESS;
    {
        frmMain window;
        done(Step::WindowBuilt);
        window.show();
        const WindowWatch watch(window);
        done(Step::WindowShown);
        exitCode = hooks.runWindow ? hooks.runWindow(window) : QApplication::exec();
    }
    // The window and all it owns are gone by now, while the application they need still stands.
    Workarounds::beforeApplicationEnds();
    app.reset();
    return exitCode;
}

void identifyApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(Identity::kProgramName));
    QApplication::setApplicationVersion(QString::fromLatin1(Identity::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Identity::kAppId));
    // The other scale's drawing is not decoded before the first paint: the player adds it then.
    QApplication::setWindowIcon(Artwork::windowIcon(qApp->devicePixelRatio()));
}

void reportError(const QString &what)
{
    const QByteArray line
        = QStringLiteral("%1: %2").arg(QLatin1String(Identity::kProgramName), what).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

void endForLostDesktop(const QString &what)
{
    // Far longer than writing one line takes, however busy the machine.
    constexpr int kLineWaitMs = 2000;
    // The one that did not write the line waits until the other has, or the line could be cut
    // off by the other's ending.
    enum Line { Unsaid, Writing, Said };
    static std::atomic<int> line{Unsaid};
    int unsaid = Unsaid;
    if (line.compare_exchange_strong(unsaid, Writing)) {
        reportError(what);
        line.store(Said);
    } else {
        for (int waited = 0; waited < kLineWaitMs && line.load() != Said; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Now, before Qt's and Xlib's own lines, and without exit()'s destructors of a desktop that
    // is gone; on Qt 6.8 exit(-1) would also say 255.
    std::_Exit(EXIT_FAILURE);
}

} // namespace Startup
