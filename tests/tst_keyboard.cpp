// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// The player from the keyboard, on the real window under xcb. Keys that an X keyboard has are
// typed through the X server (xdotool's XTEST), so Qt's own key mapping is part of the test;
// Play/Pause, which X names no key for, and a held key come as Qt key events.
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "PlayerTest.h"
#include "TickGate.h"
#include "Timetable.h"
#include "XdoTool.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// Bounds every wait for the X server and xdotool; generous for a machine busy with builds.
constexpr int kWaitMs = 20000;
constexpr int kTicksIntoTheCartoon = 60;

// Counts key releases anywhere in the program: once a typed key's release has arrived, its
// press has been handled.
class ReleaseCounter : public QObject
{
public:
    ReleaseCounter() { qApp->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && qobject_cast<QWindow *>(watched))
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

} // namespace

class TestKeyboard : public PlayerTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysWorkThePlayer_data();
    void keysWorkThePlayer();
    void tabReachesControlsThatKeysPress_data();
    void tabReachesControlsThatKeysPress();

private:
    void bringTo(const QString &state);
    void type(const QString &keys);
    void send(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
};

void TestKeyboard::init()
{
    openPlayer(
        {.wait = Wait::Active, .timeoutMs = kWaitMs, .afterFailure = AfterFailure::SkipTheRest});
}

void TestKeyboard::cleanup()
{
    closePlayer();
}

void TestKeyboard::bringTo(const QString &state)
{
    if (state == QLatin1String("at rest"))
        return;
    m_driver->click(m_driver->play());
    const int ticks
        = state == QLatin1String("ended") ? Timetable::kTotalTicks : kTicksIntoTheCartoon;
    for (int i = 0; i < ticks; ++i)
        QVERIFY(m_gate->tick());
    if (state == QLatin1String("paused"))
        m_driver->click(m_driver->pause());
    QCOMPARE(m_driver->timer()->isActive(), state == QLatin1String("playing"));
}

// Typed on the X server's keyboard, as a person would, one key after another.
void TestKeyboard::type(const QString &keys)
{
    const ReleaseCounter releases;
    const QStringList each = keys.split(QLatin1Char(' '));
    const XdoTool::Result result = XdoTool::run(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} + each,
        kWaitMs);
    QVERIFY2(result.worked, qPrintable(result.error));
    QVERIFY(QTest::qWaitFor([&] { return releases.count() >= each.size(); }, kWaitMs));
}

// A key Qt knows but X has no name for, or a key held down until it repeats.
void TestKeyboard::send(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    QWindow *window = m_window->windowHandle();
    for (int i = 0; i <= repeats; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), i > 0);
        QCoreApplication::sendEvent(window, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(window, &release);
}

void TestKeyboard::keysWorkThePlayer_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("keys"); // for xdotool; empty: the Qt key below
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("rewound");
    QTest::addColumn<bool>("menu");

    const int none = Qt::Key_unknown;
    QTest::newRow("Space at rest plays") << "at rest"
                                         << "space" << none << 0 << true << false << false;
    QTest::newRow("Space while playing pauses") << "playing"
                                                << "space" << none << 0 << false << false << false;
    QTest::newRow("Space while paused plays on") << "paused"
                                                 << "space" << none << 0 << true << false << false;
    QTest::newRow("Space at the end plays again") << "ended"
                                                  << "space" << none << 0 << true << true << false;
    QTest::newRow("Space held down acts once")
        << "at rest"
        << "" << int(Qt::Key_Space) << 3 << true << false << false;
    QTest::newRow("Ctrl+Space does nothing") << "playing"
                                             << "ctrl+space" << none << 0 << true << false << false;
    QTest::newRow("Play key at rest plays")
        << "at rest"
        << "XF86AudioPlay" << none << 0 << true << false << false;
    QTest::newRow("Play key while playing plays on")
        << "playing"
        << "XF86AudioPlay" << none << 0 << true << false << false;
    QTest::newRow("Pause key while playing pauses")
        << "playing"
        << "XF86AudioPause" << none << 0 << false << false << false;
    QTest::newRow("Pause key while paused stays paused")
        << "paused"
        << "XF86AudioPause" << none << 0 << false << false << false;
    QTest::newRow("Stop key while playing stops")
        << "playing"
        << "XF86AudioStop" << none << 0 << false << true << false;
    QTest::newRow("Play/Pause key while playing pauses")
        << "playing"
        << "" << int(Qt::Key_MediaTogglePlayPause) << 0 << false << false << false;
    QTest::newRow("Play/Pause key while paused plays on")
        << "paused"
        << "" << int(Qt::Key_MediaTogglePlayPause) << 0 << true << false << false;
    QTest::newRow("Menu key opens the menu while playing")
        << "playing"
        << "Menu" << none << 0 << true << false << true;
    QTest::newRow("Shift+F10 opens the menu") << "paused"
                                              << "shift+F10" << none << 0 << false << false << true;
    QTest::newRow("F10 alone does nothing") << "paused"
                                            << "F10" << none << 0 << false << false << false;
}

void TestKeyboard::keysWorkThePlayer()
{
    QFETCH(QString, state);
    QFETCH(QString, keys);
    QFETCH(int, key);
    QFETCH(int, repeats);
    QFETCH(bool, running);
    QFETCH(bool, rewound);
    QFETCH(bool, menu);

#ifdef Q_OS_WIN
    if (keys == QLatin1String("XF86AudioPlay") || keys == QLatin1String("XF86AudioPause"))
        QSKIP("Wine's X driver makes the Play and the Pause key both the Play/Pause key");
#endif
    bringTo(state);
    const QSignalSpy menuShown(m_driver->menu(), &QMenu::aboutToShow);
    const std::int32_t tickBefore = m_window->engine().tickCount();
    const int frameBefore = m_window->engine().frame();
    if (keys.isEmpty())
        send(Qt::Key(key), Qt::NoModifier, repeats);
    else
        type(keys);

    QCOMPARE(m_driver->timer()->isActive(), running);
    // The key acts at once; no tick has come in between.
    QCOMPARE(m_window->engine().tickCount(), rewound ? 0 : tickBefore);
    QCOMPARE(m_window->engine().frame(), rewound ? 0 : frameBefore);
    QCOMPARE(m_driver->menu()->isVisible(), menu);
    // A key that brings a key press and a menu request as well opens it once.
    QCOMPARE(menuShown.count(), menu ? 1 : 0);
    if (menu) {
        const PictureBox *picture = m_driver->frame(m_window->engine().frame());
        QCOMPARE(m_driver->menu()->geometry().topLeft(),
                 picture->mapToGlobal(picture->rect().center()));
    }
    // The pictures keep their look: no button is left sunken or holds the focus.
    for (PictureBox *button : {m_driver->play(), m_driver->pause(), m_driver->stop()}) {
        QCOMPARE(button->border(), PictureBox::Border::Flat);
        QVERIFY(!button->hasFocus());
    }
}

void TestKeyboard::tabReachesControlsThatKeysPress_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused"); // the control's name; empty: the window itself
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("about");

    // The layout's order: the picture, the banner, Play, Pause, Stop, and round again.
    QTest::newRow("Tab reaches the picture") << "Tab"
                                             << "imgMult" << false << false;
    QTest::newRow("then the banner") << "Tab Tab"
                                     << "imgTralvik" << false << false;
    QTest::newRow("then Play") << "Tab Tab Tab"
                               << "imgPlay" << false << false;
    QTest::newRow("then Stop") << "Tab Tab Tab Tab Tab"
                               << "imgStop" << false << false;
    QTest::newRow("and round to the picture") << "Tab Tab Tab Tab Tab Tab"
                                              << "imgMult" << false << false;
    QTest::newRow("Shift+Tab goes back") << "Tab Tab shift+Tab"
                                         << "imgMult" << false << false;
    QTest::newRow("Space on a focused Play plays") << "Tab Tab Tab space"
                                                   << "imgPlay" << true << false;
    QTest::newRow("Enter on a focused Play plays") << "Tab Tab Tab Return"
                                                   << "imgPlay" << true << false;
    QTest::newRow("Space on a focused Stop does not play") << "Tab Tab Tab Tab Tab space"
                                                           << "imgStop" << false << false;
    QTest::newRow("Space on the picture plays, as with no focus") << "Tab space"
                                                                  << "imgMult" << true << false;
    QTest::newRow("Enter in the keyboard's menu opens About") << "Menu Return"
                                                              << "" << false << true;
}

void TestKeyboard::tabReachesControlsThatKeysPress()
{
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(bool, running);
    QFETCH(bool, about);

    type(keys);
    if (about) {
        QTRY_VERIFY_WITH_TIMEOUT(m_driver->about() && m_driver->about()->isVisible(), kWaitMs);
        QVERIFY(!m_driver->menu()->isVisible());
    } else {
        QWidget *expected = m_window.get();
        if (!focused.isEmpty())
            expected = m_window->findChild<QWidget *>(focused);
        QVERIFY(expected);
        QCOMPARE(m_window->focusWidget(), expected);
    }
    QCOMPARE(m_driver->timer()->isActive(), running);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
