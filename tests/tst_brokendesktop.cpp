// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// A desktop that cannot open links: no handler at all, an opener that is missing, fails or never
// returns, or a handler that takes the link and does nothing. Clicking the links must show
// nothing, block nothing, and leave the cartoon playing and the dialog open. It runs under xcb,
// where Qt hands links to the xdg-open it finds on PATH; offscreen it would call nothing.
#include "LinkFailureCheck.h"
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "PlayerTest.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <memory>

namespace {

// Far longer than a click may take.
constexpr int kHangSeconds = 15;
constexpr int kOpenerTimeoutMs = 10000;

} // namespace

// Takes the link and does nothing with it, like a browser that fails to start.
class IdleHandler : public QObject
{
    Q_OBJECT

public:
    int calls() const { return m_calls; }
    void clear() { m_calls = 0; }

public slots:
    void handle(const QUrl &) { ++m_calls; }

private:
    int m_calls = 0;
};

class TestBrokenDesktop : public PlayerTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linksLeadNowhereAndNothingStops_data();
    void linksLeadNowhereAndNothingStops();

private:
    QStringList openerCalls() const;
    void writeOpener(const QByteArray &body);

    QPointer<frmAbout> m_about;
    IdleHandler m_idle;
    QByteArray m_path;
    // The only folder searched for programs. Qt remembers the opener it found, so every row
    // keeps the same one and changes what it does.
    QTemporaryDir m_bin;
};

void TestBrokenDesktop::initTestCase()
{
    QVERIFY(m_bin.isValid());
    // Nothing but xdg-open may stand for the browser.
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DESKTOP_SESSION");
}

void TestBrokenDesktop::init()
{
    m_path = qgetenv("PATH");
    if (!openPlayer({.ticks = Ticks::Free}))
        return;

    m_driver->click(m_driver->play());
    QVERIFY(m_driver->timer()->isActive());
    m_about = m_driver->openAbout();
    QVERIFY(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
}

void TestBrokenDesktop::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    qputenv("PATH", m_path);
    closePlayer();
    // Hanging openers this test started end with it. An opener that has ended may have left
    // its number to another process by now, so only a process still sleeping for us is ended.
    const QByteArray hanging
        = QByteArray("/bin/sleep") + '\0' + QByteArray::number(kHangSeconds) + '\0';
    for (const QString &call : openerCalls()) {
        const QString pid = call.section(QLatin1Char(' '), 0, 0);
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (pid.toInt() > 0 && command.open(QIODevice::ReadOnly) && command.readAll() == hanging)
            ::kill(pid.toInt(), SIGTERM);
    }
    QFile::remove(m_bin.filePath(QStringLiteral("xdg-open")));
    QFile::remove(m_bin.filePath(QStringLiteral("calls")));
}

// What the opener was started with, one "pid link" line a call.
QStringList TestBrokenDesktop::openerCalls() const
{
    QFile calls(m_bin.filePath(QStringLiteral("calls")));
    if (!calls.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(calls.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestBrokenDesktop::writeOpener(const QByteArray &body)
{
    QFile script(m_bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$$ $*\" >>'" + QFile::encodeName(m_bin.path()) + "/calls'\n"
                 + body + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestBrokenDesktop::linksLeadNowhereAndNothingStops_data()
{
    QTest::addColumn<bool>("idleHandler");
    QTest::addColumn<QString>("opener"); // what xdg-open on PATH is: missing, fails or hangs
    QTest::newRow("no handler, no opener") << false << "missing";
    QTest::newRow("no handler, an opener that never returns") << false << "hangs";
    QTest::newRow("no handler, an opener that fails") << false << "fails";
    QTest::newRow("a handler that does nothing") << true << "missing";
}

void TestBrokenDesktop::linksLeadNowhereAndNothingStops()
{
    QFETCH(bool, idleHandler);
    QFETCH(QString, opener);

    if (opener == QLatin1String("hangs"))
        writeOpener("exec /bin/sleep " + QByteArray::number(kHangSeconds));
    else if (opener == QLatin1String("fails"))
        writeOpener("exit 3");
    qputenv("PATH", QFile::encodeName(m_bin.path()));
    if (idleHandler) {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_idle, "handle");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_idle, "handle");
    }
    m_idle.clear();

    const LinkFailureCheck check(*m_driver, *m_about);
    const QString clicked = check.clickEachLink();
    QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
    // Each link reached what stands for the desktop here, so its path was really taken.
    if (idleHandler)
        QCOMPARE(m_idle.calls(), check.clicks());
    if (opener != QLatin1String("missing"))
        QTRY_COMPARE_WITH_TIMEOUT(openerCalls().size(), check.clicks(), kOpenerTimeoutMs);
    else
        QVERIFY(openerCalls().isEmpty());
    const QString stopped = check.nothingStopped();
    QVERIFY2(stopped.isEmpty(), qPrintable(stopped));
}

QTEST_MAIN(TestBrokenDesktop)
#include "tst_brokendesktop.moc"
