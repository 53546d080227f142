// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// The transport buttons under a real pointer: xdotool asks the X server for the presses and
// releases, so they reach the program as a person's would, with the server's grabs and Qt's
// replay of the press that closes a popup. Needs an X server with a window manager.
#include "ExpectedTips.h"
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "PlayerTest.h"
#include "TickGate.h"
#include "XdoTool.h"
#include "frmMain.h"

#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace {

// How long the X server and Qt get to pass one input on; only waits that find nothing use it.
constexpr int kSettleMs = 150;
constexpr int kToolTimeoutMs = 10000;

enum class Button { Play, Stop };

} // namespace

class TestRealPointer : public PlayerTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lastReleaseCarriesTheCommand_data();
    void lastReleaseCarriesTheCommand();
    void menuOpenedWhileHeldLetsGo();
    void restingPointerShowsTheTip_data();
    void restingPointerShowsTheTip();

private:
    // Runs xdotool and lets the events it caused arrive.
    void xdotool(const QStringList &arguments);
    PictureBox *button(Button which) const;
};

void TestRealPointer::init()
{
    openPlayer({.wait = Wait::Active, .afterFailure = AfterFailure::SkipTheRest});
}

void TestRealPointer::cleanup()
{
    // Whatever a failed case left held, the next one starts with no button down.
    for (const char *number : {"1", "2", "3"})
        XdoTool::run({QStringLiteral("mouseup"), QLatin1String(number)}, kToolTimeoutMs);
    closePlayer();
}

void TestRealPointer::xdotool(const QStringList &arguments)
{
    const XdoTool::Result result = XdoTool::run(arguments, kToolTimeoutMs);
    QVERIFY2(result.worked, qPrintable(result.error));
    QTest::qWait(kSettleMs);
}

PictureBox *TestRealPointer::button(Button which) const
{
    return which == Button::Play ? m_driver->play() : m_driver->stop();
}

void TestRealPointer::lastReleaseCarriesTheCommand_data()
{
    QTest::addColumn<bool>("menuOpen");
    QTest::addColumn<Button>("target");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("releaseInside");

    // The press that closes the menu is the one Qt replays to the button.
    QTest::newRow("menu open, Play: right, then left") << true << Button::Play << "3"
                                                       << "1" << true;
    QTest::newRow("menu open, Stop: middle, then left") << true << Button::Stop << "2"
                                                        << "1" << true;
    QTest::newRow("menu open, Play: left, then right") << true << Button::Play << "1"
                                                       << "3" << true;
    QTest::newRow("Play: left, then right") << false << Button::Play << "1"
                                            << "3" << true;
    QTest::newRow("Stop: right, then middle") << false << Button::Stop << "3"
                                              << "2" << true;
    QTest::newRow("menu open, Play: released beside it") << true << Button::Play << "3"
                                                         << "1" << false;
}

void TestRealPointer::lastReleaseCarriesTheCommand()
{
    QFETCH(bool, menuOpen);
    QFETCH(Button, target);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, releaseInside);

    if (target == Button::Stop) {
        // Something for Stop to undo: a second into the cartoon, still playing.
        m_driver->click(m_driver->play());
        for (int tick = 0; tick < 50; ++tick)
            QVERIFY(m_gate->tick());
    }
    const std::int32_t tickBefore = m_window->engine().tickCount();
    PictureBox *picture = button(target);
    const QPoint centre = picture->mapToGlobal(picture->rect().center());
    const QPoint beside
        = picture->mapToGlobal(QPoint(picture->width() + 20, picture->height() / 2));

    if (menuOpen) {
        const QPoint onPicture = m_window->mapToGlobal(QPoint(100, 80));
        xdotool({QStringLiteral("mousemove"), QString::number(onPicture.x()),
                 QString::number(onPicture.y()), QStringLiteral("click"), QStringLiteral("3")});
        QTRY_VERIFY(m_driver->menu()->isVisible());
    }

    xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
             QStringLiteral("mousedown"), first});
    // The press that closes the menu may or may not be passed on to the button, as Qt likes.
    if (menuOpen)
        QTRY_VERIFY(!m_driver->menu()->isVisible());
    else
        QTRY_COMPARE(picture->border(), PictureBox::Border::Sunken);
    xdotool({QStringLiteral("mousedown"), second});
    QTRY_COMPARE(picture->border(), PictureBox::Border::Sunken);
    if (!releaseInside)
        xdotool({QStringLiteral("mousemove"), QString::number(beside.x()),
                 QString::number(beside.y())});
    xdotool({QStringLiteral("mouseup"), first});
    // One button still held: still pressed, and nothing carried out yet.
    QCOMPARE(picture->border(), PictureBox::Border::Sunken);
    QCOMPARE(m_window->engine().tickCount(), tickBefore);
    QCOMPARE(m_window->engine().isRunning(), target == Button::Stop);

    xdotool({QStringLiteral("mouseup"), second});
    QTRY_COMPARE(picture->border(), PictureBox::Border::Flat);
    if (target == Button::Play) {
        QCOMPARE(m_window->engine().isRunning(), releaseInside);
    } else {
        QCOMPARE(m_window->engine().isRunning(), !releaseInside);
        QCOMPARE(m_window->engine().tickCount(), releaseInside ? 0 : tickBefore);
    }
}

void TestRealPointer::menuOpenedWhileHeldLetsGo()
{
    // The picture held with two buttons after the press that closed the menu, then its right
    // release opening the menu again: the last release goes to the menu, and the picture must
    // still let go of the mouse, or it would keep every later press.
    const QPoint onPicture = m_window->mapToGlobal(QPoint(100, 80));
    const QString x = QString::number(onPicture.x());
    const QString y = QString::number(onPicture.y());
    xdotool({QStringLiteral("mousemove"), x, y, QStringLiteral("click"), QStringLiteral("3")});
    QTRY_VERIFY(m_driver->menu()->isVisible());
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTRY_VERIFY(!m_driver->menu()->isVisible());
    xdotool({QStringLiteral("mousedown"), QStringLiteral("3")});
    xdotool({QStringLiteral("mouseup"), QStringLiteral("3")});
    QTRY_VERIFY(m_driver->menu()->isVisible());
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (m_driver->menu()->isVisible())
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QTRY_VERIFY(!m_driver->menu()->isVisible());

    const QPoint play = m_driver->play()->mapToGlobal(m_driver->play()->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(play.x()), QString::number(play.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    QTRY_VERIFY(m_window->engine().isRunning());
    QCOMPARE(m_driver->play()->border(), PictureBox::Border::Flat);
}

void TestRealPointer::restingPointerShowsTheTip_data()
{
    ExpectedTips::addRows(ExpectedTips::Windows::MainWindow);
}

void TestRealPointer::restingPointerShowsTheTip()
{
    QFETCH(QString, control);
    QFETCH(QString, tip);
    QToolTip::hideText();
    QWidget *widget = m_driver->control(control);
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    // Onto the window first, so the move to the control is one the window sees.
    const QPoint onPicture = m_window->mapToGlobal(QPoint(100, 80));
    xdotool({QStringLiteral("mousemove"), QString::number(onPicture.x()),
             QString::number(onPicture.y())});
    xdotool(
        {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    QToolTip::hideText();
}

QTEST_MAIN(TestRealPointer)
#include "tst_realpointer.moc"
