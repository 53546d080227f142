// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// A desktop that cannot open links: no handler at all, an opener that is missing or never
// returns, or a handler that takes the link and does nothing. Clicking the links must show
// nothing, block nothing, and leave the cartoon playing and the dialog open.
#include "ClickLabel.h"
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

// Takes the link and does nothing with it, like a browser that fails to start.
class IdleHandler : public QObject
{
    Q_OBJECT

public:
    int calls = 0;

public slots:
    void handle(const QUrl &) { ++calls; }
};

class TestBrokenDesktop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linksLeadNowhereAndNothingStops_data();
    void linksLeadNowhereAndNothingStops();

private:
    QList<QWidget *> visibleTopLevels() const;

    std::unique_ptr<frmMain> m_window;
    std::unique_ptr<PlayerDriver> m_driver;
    QPointer<frmAbout> m_about;
    IdleHandler m_idle;
    QByteArray m_path;
};

void TestBrokenDesktop::init()
{
    m_path = qgetenv("PATH");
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

void TestBrokenDesktop::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    qputenv("PATH", m_path);
    m_driver.reset();
    m_window.reset();
}

QList<QWidget *> TestBrokenDesktop::visibleTopLevels() const
{
    QList<QWidget *> visible;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            visible << widget;
    return visible;
}

void TestBrokenDesktop::linksLeadNowhereAndNothingStops_data()
{
    QTest::addColumn<bool>("idleHandler");
    QTest::addColumn<QString>("opener"); // what xdg-open on PATH is: "missing" or "hangs"
    QTest::newRow("no handler, no opener") << false << "missing";
    QTest::newRow("no handler, an opener that never returns") << false << "hangs";
    QTest::newRow("a handler that does nothing") << true << "missing";
}

void TestBrokenDesktop::linksLeadNowhereAndNothingStops()
{
    QFETCH(bool, idleHandler);
    QFETCH(QString, opener);

    // Only this folder is searched for programs, so a desktop opener is missing or hangs.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    if (opener == QLatin1String("hangs")) {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec /bin/sleep 5\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(bin.path()));
    if (idleHandler) {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_idle, "handle");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_idle, "handle");
    }
    m_idle.calls = 0;

    const QList<QWidget *> before = visibleTopLevels();
    QCOMPARE(before.size(), 2);
    const QList<QWidget *> links{m_driver->banner(), PlayerDriver::webLink(*m_about),
                                 PlayerDriver::mailLink(*m_about)};
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round)
        for (QWidget *link : links)
            m_driver->click(link);
    if (idleHandler)
        QCOMPARE(m_idle.calls, 3 * kRounds);

    // The event loop still runs: the real timer keeps ticking and nothing new came up.
    const std::int32_t tick = m_window->engine().tickCount();
    QTRY_VERIFY(m_window->engine().tickCount() >= tick + 5);
    QVERIFY(m_about);
    QVERIFY(m_about->isVisible());
    QCOMPARE(m_driver->dialogs().size(), 1);
    QCOMPARE(visibleTopLevels(), before);
}

QTEST_MAIN(TestBrokenDesktop)
#include "tst_brokendesktop.moc"
