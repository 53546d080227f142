// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// What reaches a real X server after each tick, read back from the server itself rather than
// rendered afresh with grab(): the progress bar repaints only the pixels that change, so a
// missing or wrong repaint leaves old pixels on screen that only the screen shows; and the About
// dialog, which the window system asks to paint in pieces. CTest runs it under xcb at scale
// factors 1, 1.5 and 2.
#include "Artwork.h"
#include "DeviceGrid.h"
#include "Ink.h"
#include "PictureBox.h"
#include "Placement.h"
#include "PlayerDriver.h"
#include "PlayerTest.h"
#include "ProgressBarLayout.h"
#include "TickGate.h"
#include "Timetable.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

// A whole playback fills the bar, at 15 twips to the pixel, in the cartoon's ticks.
constexpr double kFullPixels = Timetable::kFullTwips / 15.0;
constexpr int kTicks = Timetable::kTotalTicks;

} // namespace

class TestScreen : public PlayerTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void barOnScreenFollowsEveryTick();
    void timeTextReachesTheScreenRightAligned();
    void aboutBackgroundReachesTheScreenWhole();

private:
    // The bar's band of the window as the X server holds it, in device pixels.
    QImage barOnScreen() const;
    // Blue run from the left edge on each row of the band; -1 where a row disagrees or blue
    // shows past the run.
    static int blueRun(const QImage &band);
    double exactRun(int tick) const;
    void settle() const;
};

void TestScreen::init()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (!openPlayer({.afterFailure = AfterFailure::SkipTheRest}))
        return;
    settle();
}

void TestScreen::cleanup()
{
    closePlayer();
}

void TestScreen::settle() const
{
    // The repaint a tick asks for is a posted event; once it is handled, the pixels have been
    // sent to the server, and the read-back below queues behind them.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage TestScreen::barOnScreen() const
{
    // A pixel in from the top and bottom edges, which fractional scales share with neighbours.
    const QPixmap shot = m_window->screen()->grabWindow(
        m_window->winId(), 0, ProgressBarLayout::kTop + 1, ProgressBarLayout::kFullWidth,
        ProgressBarLayout::kHeight - 2);
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

int TestScreen::blueRun(const QImage &band)
{
    int run = -1;
    for (int y = 0; y < band.height(); ++y) {
        int count = 0;
        while (count < band.width() && band.pixelColor(count, y) == ProgressBarLayout::kColour)
            ++count;
        for (int x = count; x < band.width(); ++x)
            if (band.pixelColor(x, y) == ProgressBarLayout::kColour)
                return -1;
        if (y > 0 && count != run)
            return -1;
        run = count;
    }
    return run;
}

// The bar's width after `tick` ticks in device pixels, unrounded. On screen it is the nearest
// whole number; where it falls on a half (tick 235 of 470 at 150 %), either neighbour, since the
// program and this test need not meet the half in the same order of sums.
double TestScreen::exactRun(int tick) const
{
    const double ratio = m_window->devicePixelRatioF();
    return tick * kFullPixels / kTicks * ratio;
}

void TestScreen::barOnScreenFollowsEveryTick()
{
    const double ratio = m_window->devicePixelRatioF();
    qInfo("device pixel ratio %.2f", ratio);
    QCOMPARE(blueRun(barOnScreen()), int(std::lround(ratio))); // one pixel at rest

    // Twice through, with Stop between: the empty bar and the first ticks after it as well.
    for (const int until : {kTicks / 3, kTicks}) {
        m_driver->click(m_driver->play());
        settle();
        for (int tick = 1; tick <= until; ++tick) {
            QVERIFY(m_gate->tick());
            settle();
            const int run = blueRun(barOnScreen());
            QVERIFY2(std::abs(run - exactRun(tick)) <= 0.5 + 1e-6,
                     qPrintable(QStringLiteral("tick %1: %2 blue device pixels on screen, "
                                               "expected the nearest to %3 (-1: ragged or stray "
                                               "blue)")
                                    .arg(tick)
                                    .arg(run)
                                    .arg(exactRun(tick), 0, 'f', 2)));
        }
        m_driver->click(m_driver->stop());
        settle();
        QCOMPARE(blueRun(barOnScreen()), 0);
    }
}

void TestScreen::timeTextReachesTheScreenRightAligned()
{
    // The time label's box, 75 x 19 at (140, 234), as the X server holds it: the text ends at
    // the box's right edge, with the room left over on its left.
    const QImage box = m_window->screen()
                           ->grabWindow(m_window->winId(), 140, 234, 75, 19)
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    const QRect ink = Ink::bounds(box, box.rect());
    QVERIFY2(!ink.isEmpty(), "no text on screen in the time label's box");
    const int rightGap = box.width() - 1 - ink.right();
    const int leftGap = ink.left();
    const double ratio = m_window->devicePixelRatioF();
    QVERIFY2(rightGap <= int(std::ceil(2 * ratio)) && leftGap > rightGap,
             qPrintable(QStringLiteral("ink from %1 to %2 of %3 device pixels")
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(box.width())));
}

void TestScreen::aboutBackgroundReachesTheScreenWhole()
{
    frmAbout *about = m_driver->openAbout();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    settle();
    const QImage shot = about->screen()
                            ->grabWindow(about->winId())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);

    // The background as decoded for this scale, where the dialog places it.
    const DeviceGrid grid(*about);
    const QRect place = grid.snap(Placement::About::kBackground.pixels());
    const QImage background = Artwork::aboutBackground()
                                  .image(place.size(), grid.ratio())
                                  .convertToFormat(QImage::Format_RGB32);
    // What the dialog draws over it, with a device pixel of slack for the rounding of edges.
    QRegion drawnOver = grid.cover(Placement::About::kLine1Light.pixels().adjusted(-1, -1, 1, 1));
    for (const QWidget *child : about->findChildren<QWidget *>())
        if (child->isVisible())
            drawnOver += grid.cover(QRectF(child->geometry()).adjusted(-1, -1, 1, 1));

    int wrong = 0;
    QPoint first;
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x) {
            const QPoint device = place.topLeft() + QPoint(x, y);
            if (drawnOver.contains(device) || !shot.rect().contains(device))
                continue;
            if (shot.pixel(device) != background.pixel(x, y) && wrong++ == 0)
                first = device;
        }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 device pixels differ from the picture, "
                                                   "the first at (%2, %3)")
                                        .arg(wrong)
                                        .arg(first.x())
                                        .arg(first.y())));
}

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
