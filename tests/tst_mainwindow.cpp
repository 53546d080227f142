// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Artwork.h"
#include "Ink.h"
#include "PictureBox.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "PlayerTest.h"
#include "ProgressBarLayout.h"
#include "ProgressShape.h"
#include "Startup.h"
#include "TickGate.h"
#include "Timetable.h"
#include "frmMain.h"

#include <QImageReader>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

enum class Command { Play, Pause, Stop };

// Blue pixels along the middle row of the progress bar, in device pixels.
int barPixels(const QImage &window, qreal ratio)
{
    const int y = qRound(ProgressBarLayout::kMiddleRow * ratio);
    int count = 0;
    while (count < window.width() && window.pixelColor(count, y) == ProgressBarLayout::kColour)
        ++count;
    return count;
}

} // namespace

class TestMainWindow : public PlayerTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAtRest();
    void controlsSitWhereThePlacementPutsThem_data();
    void controlsSitWhereThePlacementPutsThem();
    void everyTimeTextFitsItsLabel();
    void timeTextSitsAtTheRightOfItsBox_data();
    void timeTextSitsAtTheRightOfItsBox();
    void releaseDecidesWhetherTheButtonActs_data();
    void releaseDecidesWhetherTheButtonActs();
    void buttonIsSunkenFromPressToRelease_data();
    void buttonIsSunkenFromPressToRelease();
    void pauseThenPlayResumesWhereItStopped();
    void wholePlaybackEndsOnTheLastFrame();
    void eachTickDecodesOnlyTheFrameAfterTheOneShown();
    void realTimerPlaysAndPauseHoldsIt();
    void focusRingComesOnlyFromTheKeyboard_data();
    void focusRingComesOnlyFromTheKeyboard();

private:
    PictureBox *button(Command command) const;
    QTimer *timer() const { return m_driver->timer(); }
    QList<PictureBox *> visibleFrames() const { return m_driver->visibleFrames(); }
    void click(Command command) { m_driver->click(button(command)); }
    // Delivers ticks through the gate up to `tick`; false if the timer stopped first.
    bool tickTo(std::int32_t tick);
    QImage grab() const;

    // Every test but the real-timer one gets its ticks from here, as fast as it likes.
};

void TestMainWindow::initTestCase()
{
    // The icon, like the rest of what every start does, comes from the start-up routine.
    Startup::identifyApplication();
}

void TestMainWindow::init()
{
    openPlayer();
}

void TestMainWindow::cleanup()
{
    closePlayer();
}

PictureBox *TestMainWindow::button(Command command) const
{
    switch (command) {
    case Command::Play:
        return m_driver->play();
    case Command::Pause:
        return m_driver->pause();
    case Command::Stop:
        return m_driver->stop();
    }
    return nullptr;
}

bool TestMainWindow::tickTo(std::int32_t tick)
{
    // Never more ticks than a whole playback has, so a timer that never stops cannot hang it.
    for (int left = Timetable::kTotalTicks; m_window->engine().tickCount() < tick; --left)
        if (left == 0 || !m_gate->tick())
            return false;
    QCoreApplication::processEvents(); // paint, as the event loop would between ticks
    return true;
}

QImage TestMainWindow::grab() const
{
    return m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestMainWindow::startsAtRest()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Кавардашка"));
    QCOMPARE(m_window->size(), QSize(224, 259));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!m_window->windowIcon().isNull());

    const QList<PictureBox *> visible = visibleFrames();
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible.first()->objectName(), QStringLiteral("imgMult(0)"));

    QCOMPARE(m_driver->lengthLabel()->text(), Timetable::label(QStringLiteral("00:00")));
    QCOMPARE(m_driver->progress()->widthTwips(), 15.0F);
    QVERIFY(!timer()->isActive());
    QCOMPARE(timer()->interval(), Timetable::kTickMs);
    for (Command command : {Command::Play, Command::Pause, Command::Stop})
        QCOMPARE(button(command)->border(), PictureBox::Border::Flat);

    // At rest the picture is plain white and the bar is one blue pixel.
    const QImage shot = grab();
    const qreal ratio = m_window->devicePixelRatioF();
    const QRect picture(QPoint(0, 0), Timetable::kFrameSize * ratio);
    for (int y = picture.top(); y <= picture.bottom(); y += 7)
        for (int x = picture.left(); x <= picture.right(); x += 7)
            QCOMPARE(shot.pixelColor(x, y), QColor(Qt::white));
    QCOMPARE(barPixels(shot, ratio), qRound(ratio));
}

void TestMainWindow::controlsSitWhereThePlacementPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("first frame") << "imgMult(0)" << QRect(0, 0, 224, 163);
    QTest::newRow("last frame") << QStringLiteral("imgMult(%1)").arg(Timetable::kLastFrame)
                                << QRect(0, 0, 224, 163);
    QTest::newRow("banner") << "imgTralvik" << QRect(0, 164, 224, 42);
    QTest::newRow("progress bar at start") << "shpProgress" << QRect(0, 206, 1, 11);
    QTest::newRow("play") << "imgPlay" << QRect(2, 220, 34, 34);
    QTest::newRow("pause") << "imgPause" << QRect(36, 220, 34, 34);
    QTest::newRow("stop") << "imgStop" << QRect(72, 220, 34, 34);
    QTest::newRow("time label") << "lblLength" << QRect(140, 234, 75, 19);
}

void TestMainWindow::controlsSitWhereThePlacementPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget *control = m_driver->control(name);
    QCOMPARE(control->geometry(), geometry);

    // Pictures fill their control exactly, inside the border where there is one.
    if (auto *picture = qobject_cast<PictureBox *>(control))
        QCOMPARE(QImageReader(picture->picture().path(1.0)).size(), picture->contentsRect().size());
}

void TestMainWindow::everyTimeTextFitsItsLabel()
{
    QLabel *label = m_driver->lengthLabel();
    const QFontMetrics metrics(label->font());
    QVERIFY2(!label->font().bold(), qPrintable(label->font().toString()));
    for (std::int32_t tick = 0; tick <= Timetable::kTotalTicks; tick += 20) {
        const QString text = QString::fromStdString(PlaybackEngine::lengthText(tick));
        QVERIFY2(metrics.horizontalAdvance(text) <= label->contentsRect().width(),
                 qPrintable(text));
        QVERIFY(metrics.height() <= label->contentsRect().height());
    }
}

void TestMainWindow::timeTextSitsAtTheRightOfItsBox_data()
{
    QTest::addColumn<int>("tick");
    QTest::newRow("at rest") << 0;
    QTest::newRow("mid-way") << Timetable::kTotalTicks / 2;
    QTest::newRow("at the end") << Timetable::kTotalTicks;
}

void TestMainWindow::timeTextSitsAtTheRightOfItsBox()
{
    QFETCH(int, tick);
    if (tick > 0) {
        m_driver->click(m_driver->play());
        QVERIFY(tickTo(tick));
    }
    // The label's box as laid out, 75 x 19 at (140, 234): the text ends at its right edge and
    // leaves the room on the left, as a right-aligned label draws it.
    const qreal ratio = m_window->devicePixelRatioF();
    const QRect box(QPoint(qRound(140 * ratio), qRound(234 * ratio)), QSize(75, 19) * ratio);
    const QRect ink = Ink::bounds(grab(), box);
    QVERIFY2(!ink.isEmpty(), "no text drawn in the time label's box");
    const int rightGap = box.right() - ink.right();
    const int leftGap = ink.left() - box.left();
    QVERIFY2(rightGap <= int(std::ceil(2 * ratio)) && leftGap > rightGap,
             qPrintable(QStringLiteral("ink from %1 to %2 in the box from %3 to %4")
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(box.left())
                            .arg(box.right())));
}

void TestMainWindow::releaseDecidesWhetherTheButtonActs_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("release"); // relative to the button
    QTest::addColumn<bool>("moveOutAndBack");
    QTest::addColumn<bool>("acts");

    QTest::newRow("play: release inside")
        << Command::Play << Qt::LeftButton << QPoint(17, 17) << false << true;
    QTest::newRow("play: on the right edge still counts")
        << Command::Play << Qt::LeftButton << QPoint(34, 17) << false << true;
    QTest::newRow("play: 5 px right of it does nothing")
        << Command::Play << Qt::LeftButton << QPoint(39, 17) << false << false;
    QTest::newRow("play: below it does nothing")
        << Command::Play << Qt::LeftButton << QPoint(17, 37) << false << false;
    QTest::newRow("play: above it still counts")
        << Command::Play << Qt::LeftButton << QPoint(17, -5) << false << true;
    QTest::newRow("play: left of it still counts")
        << Command::Play << Qt::LeftButton << QPoint(-20, 17) << false << true;
    QTest::newRow("play: right mouse button counts")
        << Command::Play << Qt::RightButton << QPoint(17, 17) << false << true;
    QTest::newRow("play: middle mouse button counts")
        << Command::Play << Qt::MiddleButton << QPoint(17, 17) << false << true;
    QTest::newRow("stop: moved out and back, released inside")
        << Command::Stop << Qt::LeftButton << QPoint(17, 17) << true << true;
    QTest::newRow("stop: released far right")
        << Command::Stop << Qt::LeftButton << QPoint(120, 17) << false << false;
    QTest::newRow("pause: release inside")
        << Command::Pause << Qt::LeftButton << QPoint(10, 10) << false << true;
    QTest::newRow("pause: released below")
        << Command::Pause << Qt::LeftButton << QPoint(10, 36) << false << false;
}

void TestMainWindow::releaseDecidesWhetherTheButtonActs()
{
    QFETCH(Command, command);
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, release);
    QFETCH(bool, moveOutAndBack);
    QFETCH(bool, acts);

    // Pause and Stop only show what they do while the cartoon plays.
    if (command != Command::Play) {
        click(Command::Play);
        QVERIFY(tickTo(3));
    }

    PictureBox *target = button(command);
    const QPoint origin = target->pos();
    QWindow *window = m_window->windowHandle();
    QTest::mousePress(window, mouseButton, {}, origin + QPoint(17, 17));
    if (moveOutAndBack) {
        QTest::mouseMove(window, origin + QPoint(100, 17));
        QTest::mouseMove(window, origin + release);
    }
    QTest::mouseRelease(window, mouseButton, {}, origin + release);
    QCOMPARE(target->border(), PictureBox::Border::Flat);

    const PlaybackEngine &engine = m_window->engine();
    switch (command) {
    case Command::Play:
        QCOMPARE(timer()->isActive(), acts);
        break;
    case Command::Pause:
        QCOMPARE(timer()->isActive(), !acts);
        break;
    case Command::Stop:
        QCOMPARE(timer()->isActive(), !acts);
        if (acts) {
            QCOMPARE(engine.tickCount(), 0);
            QCOMPARE(visibleFrames().size(), 1);
        } else {
            QVERIFY(engine.tickCount() > 0);
        }
        break;
    }
}

void TestMainWindow::buttonIsSunkenFromPressToRelease_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::newRow("play, left button") << Command::Play << Qt::LeftButton;
    QTest::newRow("pause, left button") << Command::Pause << Qt::LeftButton;
    QTest::newRow("stop, left button") << Command::Stop << Qt::LeftButton;
    QTest::newRow("play, right button") << Command::Play << Qt::RightButton;
}

void TestMainWindow::buttonIsSunkenFromPressToRelease()
{
    QFETCH(Command, command);
    QFETCH(Qt::MouseButton, mouseButton);
    PictureBox *target = button(command);
    const QPoint centre = target->geometry().center();
    QWindow *window = m_window->windowHandle();

    const QImage flat = target->grab().toImage();
    QTest::mousePress(window, mouseButton, {}, centre);
    QCOMPARE(target->border(), PictureBox::Border::Sunken);
    QVERIFY(target->grab().toImage() != flat);
    QTest::mouseMove(window, centre + QPoint(60, 0));
    QCOMPARE(target->border(), PictureBox::Border::Sunken);
    QTest::mouseRelease(window, mouseButton, {}, centre + QPoint(60, 0));
    QCOMPARE(target->border(), PictureBox::Border::Flat);
    QCOMPARE(target->grab().toImage(), flat);
}

void TestMainWindow::pauseThenPlayResumesWhereItStopped()
{
    click(Command::Play);
    QVERIFY(tickTo(60));
    click(Command::Pause);
    QVERIFY(!timer()->isActive());
    const std::int32_t tick = m_window->engine().tickCount();
    const std::int32_t frame = m_window->engine().frame();
    QCOMPARE(frame, 1);
    QVERIFY(!m_gate->tick()); // a paused timer delivers nothing
    QCOMPARE(m_window->engine().tickCount(), tick);

    click(Command::Play);
    QVERIFY(m_gate->tick());
    QCOMPARE(m_window->engine().tickCount(), tick + 1);
    QCOMPARE(m_window->engine().frame(), frame);
}

void TestMainWindow::wholePlaybackEndsOnTheLastFrame()
{
    click(Command::Play);

    // Midway, the bar covers the pixels that the tick count gives.
    QVERIFY(tickTo(230));
    click(Command::Pause);
    const qreal ratio = m_window->devicePixelRatioF();
    const double midTwips
        = m_window->engine().tickCount() * double(Timetable::kFullTwips) / Timetable::kTotalTicks;
    QCOMPARE(barPixels(grab(), ratio), qRound(midTwips / 15.0 * ratio));
    click(Command::Play);

    QVERIFY(!tickTo(Timetable::kTotalTicks + 1));
    QVERIFY(!timer()->isActive());
    QCOMPARE(m_window->engine().frame(), Timetable::kLastFrame);
    QCOMPARE(m_window->engine().tickCount(), Timetable::kTotalTicks);
    QCOMPARE(m_driver->lengthLabel()->text(), Timetable::endLabel());
    const QList<PictureBox *> visible = visibleFrames();
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible.first()->objectName(),
             QStringLiteral("imgMult(%1)").arg(Timetable::kLastFrame));

    // The screen shows the last picture as drawn for the scale, and the bar at its full width:
    // at 1 and 2 the file of that scale pixel for pixel, between them the 2x one made smaller.
    const QImage shot = grab();
    const QStringList files = Artwork::frame(Timetable::kLastFrame).paths();
    QImage last = QImage(files.value(ratio > 1.0 ? 1 : 0)).convertToFormat(QImage::Format_RGB32);
    const QSize device = Timetable::kFrameSize * ratio;
    if (last.size() != device)
        last = last.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    last.setDevicePixelRatio(ratio);
    QCOMPARE(shot.copy(QRect(QPoint(0, 0), last.size())), last);
    QCOMPARE(barPixels(shot, ratio), qRound(Timetable::kFullTwips / 15.0 * ratio));
}

void TestMainWindow::eachTickDecodesOnlyTheFrameAfterTheOneShown()
{
    // The frames by number, those holding a decoded picture.
    const auto held = [this] {
        QList<int> frames;
        for (int frame = 0; frame < Timetable::kFrameCount; ++frame)
            if (m_driver->frame(frame)->holdsPicture())
                frames << frame;
        return frames;
    };
    // Once painted, the window decodes the second frame ahead.
    QTRY_COMPARE_WITH_TIMEOUT(held(), (QList<int>{0, 1}), 2000);

    click(Command::Play);
    for (int tick = 1; tick <= Timetable::kTotalTicks; ++tick) {
        const QList<int> before = held();
        QVERIFY(m_gate->tick());
        const QList<int> after = held();
        const int shown = m_window->engine().frame();
        QVERIFY2(before.contains(shown),
                 qPrintable(QStringLiteral("tick %1 decoded frame %2 as it showed it, not ahead")
                                .arg(tick)
                                .arg(shown)));
        // The one on show and the one after it at most, and no tick decodes two.
        QVERIFY2(std::all_of(after.cbegin(), after.cend(),
                             [shown](int frame) { return frame == shown || frame == shown + 1; }),
                 qPrintable(QStringLiteral("tick %1 holds frames %2 with frame %3 on show")
                                .arg(tick)
                                .arg(QDebug::toString(after))
                                .arg(shown)));
        QVERIFY(std::count_if(after.cbegin(), after.cend(),
                              [&before](int frame) { return !before.contains(frame); })
                <= 1);
    }
    QVERIFY(!timer()->isActive());
    QCOMPARE(held(), QList<int>{40});

    // Stopped, at the end or with a frame decoded ahead, the first frame is all that is held
    // until the coming tick decodes its next one.
    click(Command::Stop);
    QCOMPARE(held(), QList<int>{0});
    click(Command::Play);
    QVERIFY(tickTo(60));
    QCOMPARE(held(), (QList<int>{1, 2}));
    click(Command::Stop);
    QCOMPARE(held(), QList<int>{0});
    click(Command::Play);
    QVERIFY(m_gate->tick());
    QCOMPARE(held(), (QList<int>{0, 1}));
}

void TestMainWindow::focusRingComesOnlyFromTheKeyboard_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tabs"); // from the window, to reach it
    QTest::addColumn<bool>("bordered");
    QTest::newRow("Play") << "imgPlay" << 3 << true;
    QTest::newRow("Stop") << "imgStop" << 5 << true;
    QTest::newRow("banner") << "imgTralvik" << 2 << false;
}

void TestMainWindow::focusRingComesOnlyFromTheKeyboard()
{
    QFETCH(QString, control);
    QFETCH(int, tabs);
    QFETCH(bool, bordered);
    auto *box = qobject_cast<PictureBox *>(m_driver->control(control));
    QVERIFY(box);
    // Only the active window's control has the keyboard focus, and so a ring.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const QImage atRest = box->grab().toImage();

    // A click takes no focus and draws no ring.
    m_driver->click(box);
    QCOMPARE(m_window->focusWidget(), m_window.get());
    click(Command::Stop);
    QCOMPARE(box->grab().toImage(), atRest);

    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
    QCOMPARE(m_window->focusWidget(), box);
    const QImage ringed = box->grab().toImage();
    QVERIFY(ringed != atRest);
    // Inside the button's border: its outermost device pixels are as they were.
    const int right = ringed.width() - 1;
    const int bottom = ringed.height() - 1;
    for (int x = 0; bordered && x <= right; ++x) {
        for (int y = 0; y <= bottom; ++y) {
            if (x == 0 || y == 0 || x == right || y == bottom)
                QVERIFY2(ringed.pixel(x, y) == atRest.pixel(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // The focus gone, the ring goes with it.
    QTest::keyClick(m_window.get(), Qt::Key_Tab);
    QCOMPARE(box->grab().toImage(), atRest);
}

void TestMainWindow::realTimerPlaysAndPauseHoldsIt()
{
    // The one test on the real timer: it ticks the engine, and Pause stops it.
    m_gate.reset();
    click(Command::Play);
    QVERIFY(timer()->isActive());
    QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->engine().tickCount() >= 5, 5000);
    click(Command::Pause);
    const std::int32_t tick = m_window->engine().tickCount();
    QTest::qWait(100);
    QCOMPARE(m_window->engine().tickCount(), tick);
    QCOMPARE(m_driver->lengthLabel()->text(),
             QString::fromStdString(PlaybackEngine::lengthText(tick)));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
