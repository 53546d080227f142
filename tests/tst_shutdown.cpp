// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Closing the main window ends the program with exit code 0, whatever is going on. Each case
// runs in a child process, this same binary started again in a child mode, so that the real
// QApplication::exec() has to return on its own; under a window manager (openbox on Xvfb), which
// minimises the dialog as a user's click on its title bar would.
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "ProgramRun.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

constexpr const char *kChildMode = "KAVARDASHKA_SHUTDOWN_CHILD";
constexpr const char *kClosing = "child: closing the main window";
// Long enough for the timer to tick a few times before the close.
constexpr int kPlayBeforeCloseMs = 300;
// Not a measure of speed: only a child that never ends is waited for this long.
constexpr int kChildTimeoutMs = 60000;

// Bounds the child's waits for the window manager; generous for a machine busy with builds.
constexpr int kWindowManagerMs = 20000;

enum ChildFailure {
    kNotExposed = 2,
    kNotPlaying = 3,
    kNoDialog = 4,
    kNoMenu = 5,
    kNotMinimised = 6
};

int childMain(int argc, char *argv[], const QByteArray &mode)
{
    QApplication app(argc, argv);
    frmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, kWindowManagerMs))
        return kNotExposed;
    QWindow *handle = window.windowHandle();
    const PlayerDriver driver(window);

    if (mode.contains("playing")) {
        driver.click(driver.play());
        if (!driver.timer()->isActive())
            return kNotPlaying;
    }
    if (mode.contains("about")) {
        frmAbout *about = driver.openAbout();
        if (!about || !about->isVisible())
            return kNoDialog;
        // As the title bar's button does it: the window manager takes the dialog off screen.
        if (mode.contains("minimised")) {
            if (!QTest::qWaitForWindowExposed(about, kWindowManagerMs))
                return kNotExposed;
            about->showMinimized();
            if (!QTest::qWaitFor(
                    [about] { return about->isMinimized() && !about->windowHandle()->isExposed(); },
                    kWindowManagerMs))
                return kNotMinimised;
        }
    }
    if (mode.contains("menu")) {
        if (!driver.rightClickPicture())
            return kNoMenu;
    }

    // What the title bar's close button does, once the event loop runs.
    QTimer::singleShot(kPlayBeforeCloseMs, &window, [handle] {
        std::printf("%s\n", kClosing);
        std::fflush(stdout);
        handle->close();
    });
    return QApplication::exec();
}

} // namespace

class TestShutdown : public QObject
{
    Q_OBJECT

private slots:
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();
};

void TestShutdown::closingTheMainWindowEndsTheProgram_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("at rest") << "rest";
    QTest::newRow("while playing") << "playing";
    QTest::newRow("with the About dialog open") << "about";
    QTest::newRow("while playing with the About dialog open") << "playing+about";
    QTest::newRow("with the menu open") << "menu";
    QTest::newRow("while playing with the menu open over the About dialog") << "playing+about+menu";
    QTest::newRow("with the About dialog minimised") << "about+minimised";
    QTest::newRow("while playing with the About dialog minimised") << "playing+about+minimised";
}

void TestShutdown::closingTheMainWindowEndsTheProgram()
{
    QFETCH(QString, mode);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildMode), mode);
    const ProgramRun child = ProgramRun::run(QCoreApplication::applicationFilePath(), {},
                                             environment, kChildTimeoutMs);
    QVERIFY2(child.startError.isEmpty(), qPrintable(child.startError));
    const QString report = child.report();
    QVERIFY2(child.ended, qPrintable(QStringLiteral("still running after the close\n") + report));
    QVERIFY2(child.output.contains(QLatin1String(kClosing)), qPrintable(report));
    QVERIFY2(child.status == QProcess::NormalExit, qPrintable(report));
    QVERIFY2(child.code == 0, qPrintable(report));
}

int main(int argc, char *argv[])
{
    const QByteArray mode = qgetenv(kChildMode);
    if (!mode.isEmpty())
        return childMain(argc, argv, mode);

    QApplication app(argc, argv);
    TestShutdown test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shutdown.moc"
