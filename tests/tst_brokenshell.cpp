// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// The Windows shell with a browser that is broken: one that fails at once, or one that never
// comes back. The links go through the real ShellExecuteA; clicking them must block nothing,
// show nothing, and leave the cartoon playing and the dialog open. Under Wine (tools/wine-run)
// the shell's browser is a stand-in that logs each link and then does what KAVARDASHKA_BROWSER
// says.
#include "LinkFailureCheck.h"
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "PlayerTest.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

constexpr int kBrowserTimeoutMs = 10000;

} // namespace

class TestBrokenShell : public PlayerTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linksLeadNowhereAndNothingStops_data();
    void linksLeadNowhereAndNothingStops();

private:
    qsizetype browserCalls() const;

    QPointer<frmAbout> m_about;
    QString m_log;
};

void TestBrokenShell::initTestCase()
{
    m_log = qEnvironmentVariable("KAVARDASHKA_LINK_LOG");
    if (m_log.isEmpty())
        QSKIP("needs the stand-in browser of tools/wine-run");
}

void TestBrokenShell::init()
{
    QFile::remove(m_log);
    if (!openPlayer({.ticks = Ticks::Free}))
        return;

    m_driver->click(m_driver->play());
    QVERIFY(m_driver->timer()->isActive());
    m_about = m_driver->openAbout();
    QVERIFY(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
}

void TestBrokenShell::cleanup()
{
    qunsetenv("KAVARDASHKA_BROWSER");
    closePlayer();
}

// How many links reached the browser: the stand-in writes one line a link.
qsizetype TestBrokenShell::browserCalls() const
{
    QFile log(m_log);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    return log.readAll().count('\n');
}

void TestBrokenShell::linksLeadNowhereAndNothingStops_data()
{
    QTest::addColumn<QByteArray>("browser");
    QTest::newRow("a browser that fails at once") << QByteArray("fails");
    QTest::newRow("a browser that never returns") << QByteArray("hangs");
}

void TestBrokenShell::linksLeadNowhereAndNothingStops()
{
    QFETCH(QByteArray, browser);
    // The shell starts the browser with this program's environment.
    qputenv("KAVARDASHKA_BROWSER", browser);

    const LinkFailureCheck check(*m_driver, *m_about);
    const QString clicked = check.clickEachLink();
    QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
    // Each link reached the shell and its browser, so the real path was taken.
    QTRY_COMPARE_WITH_TIMEOUT(browserCalls(), check.clicks(), kBrowserTimeoutMs);
    const QString stopped = check.nothingStopped();
    QVERIFY2(stopped.isEmpty(), qPrintable(stopped));
}

QTEST_MAIN(TestBrokenShell)
#include "tst_brokenshell.moc"
