// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// The Windows shell with a browser that is broken: one that fails at once, or one that never
// comes back. The links go through the real ShellExecuteA; clicking them must block nothing,
// show nothing, and leave the cartoon playing and the dialog open. Under Wine (tools/wine-run)
// the shell's browser is a stand-in that logs each link and then does what KAVARDASHKA_BROWSER
// says.
#include "ClickLabel.h"
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Far below how long the hanging browser sleeps: a click that waits for it cannot pass.
constexpr int kClickBoundMs = 2000;
constexpr int kBrowserTimeoutMs = 10000;

} // namespace

class TestBrokenShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linksLeadNowhereAndNothingStops_data();
    void linksLeadNowhereAndNothingStops();

private:
    QList<QWidget *> visibleTopLevels() const;
    qsizetype browserCalls() const;

    std::unique_ptr<frmMain> m_window;
    std::unique_ptr<PlayerDriver> m_driver;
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
    m_window = std::make_unique<frmMain>();
    m_driver = std::make_unique<PlayerDriver>(*m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    m_driver->click(m_driver->play());
    QVERIFY(m_driver->timer()->isActive());
    m_about = m_driver->openAbout();
    QVERIFY(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
}

void TestBrokenShell::cleanup()
{
    qunsetenv("KAVARDASHKA_BROWSER");
    m_driver.reset();
    m_window.reset();
}

QList<QWidget *> TestBrokenShell::visibleTopLevels() const
{
    QList<QWidget *> visible;
    for (QWidget *widget : QApplication::topLevelWidgets())
        // A tooltip may come up while the pointer rests on a link.
        if (widget->isVisible() && qstrcmp(widget->metaObject()->className(), "QTipLabel") != 0)
            visible << widget;
    return visible;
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

    const QList<QWidget *> before = visibleTopLevels();
    QCOMPARE(before.size(), 2);
    const QList<QWidget *> links{m_driver->banner(), PlayerDriver::webLink(*m_about),
                                 PlayerDriver::mailLink(*m_about)};
    constexpr int kRounds = 3;
    QElapsedTimer clock;
    for (int round = 0; round < kRounds; ++round) {
        for (QWidget *link : links) {
            clock.start();
            m_driver->click(link);
            QVERIFY2(clock.elapsed() < kClickBoundMs,
                     qPrintable(QStringLiteral("a click on %1 took %2 ms")
                                    .arg(link->objectName())
                                    .arg(clock.elapsed())));
        }
    }
    // Each link reached the shell and its browser, so the real path was taken.
    QTRY_COMPARE_WITH_TIMEOUT(browserCalls(), 3 * kRounds, kBrowserTimeoutMs);

    // The event loop still runs: the real timer keeps ticking and nothing new came up.
    const std::int32_t tick = m_window->engine().tickCount();
    QTRY_VERIFY(m_window->engine().tickCount() >= tick + 5);
    QVERIFY(m_about);
    QVERIFY(m_about->isVisible());
    QCOMPARE(m_driver->dialogs().size(), 1);
    QCOMPARE(visibleTopLevels(), before);
}

QTEST_MAIN(TestBrokenShell)
#include "tst_brokenshell.moc"
