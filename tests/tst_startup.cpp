// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// The program started where Qt cannot reach a desktop: over ssh with no X display, with a display
// that is not there, with a platform plugin that does not exist. Each time it says so in one line
// and ends with exit code 1, never Qt's paragraph and an abort.
#include "ProgramRun.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// Not a measure of speed: only a program that hangs is waited for this long.
constexpr int kProgramTimeoutMs = 30000;
constexpr const char *kUnset = "(unset)";

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void noDesktopIsOneLineAndExitCodeOne_data();
    void noDesktopIsOneLineAndExitCodeOne();
};

void TestStartup::noDesktopIsOneLineAndExitCodeOne_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    // No X server listens on :4242 here: the test checks for its socket before it runs.
    QTest::newRow("no DISPLAY") << kUnset << "xcb" << QStringList() << "DISPLAY is not set";
    QTest::newRow("no DISPLAY, no platform named")
        << kUnset << kUnset << QStringList() << "DISPLAY is not set";
    QTest::newRow("a display nobody serves")
        << ":4242"
        << "xcb" << QStringList() << "cannot open the X display \":4242\"";
    QTest::newRow("-display naming one nobody serves")
        << kUnset << "xcb" << QStringList{QStringLiteral("-display"), QStringLiteral(":4242")}
        << "cannot open the X display \":4242\"";
    QTest::newRow("a platform plugin that does not exist")
        << ":4242"
        << "nosuchplatform" << QStringList()
        << "platform plugin \"nosuchplatform\" cannot be loaded";
    QTest::newRow("-platform naming one that does not exist")
        << kUnset << kUnset
        << QStringList{QStringLiteral("-platform"), QStringLiteral("nosuchplatform")}
        << "platform plugin \"nosuchplatform\" cannot be loaded";
}

void TestStartup::noDesktopIsOneLineAndExitCodeOne()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X4242")))
        QSKIP("an X server listens on :4242 on this machine");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing that would lead Qt to another desktop than the one named here.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (display != QLatin1String(kUnset))
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (platform != QLatin1String(kUnset))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    const ProgramRun program = ProgramRun::run(QStringLiteral(KAVARDASHKA_PROGRAM), arguments,
                                               environment, kProgramTimeoutMs);
    QVERIFY2(program.startError.isEmpty(), qPrintable(program.startError));
    const QString report = program.report();
    QVERIFY2(program.ended, qPrintable(QStringLiteral("still running\n") + report));
    QVERIFY2(program.status == QProcess::NormalExit, qPrintable(report));
    QVERIFY2(program.code == 1, qPrintable(report));

    const QStringList lines = program.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(report));
    const QString &line = lines.first();
    QVERIFY2(line.startsWith(QLatin1String("kavardashka: ")), qPrintable(report));
    QVERIFY2(line.contains(says), qPrintable(report));
    // How to pick another platform, with the names that would work.
    QVERIFY2(line.contains(QLatin1String("QT_QPA_PLATFORM")), qPrintable(report));
    QVERIFY2(line.contains(QLatin1String("offscreen")) && line.contains(QLatin1String("xcb")),
             qPrintable(report));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
