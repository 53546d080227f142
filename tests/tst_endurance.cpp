// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Long use without growth: the About dialog opened and closed a thousand times and a hundred
// whole playbacks, with the live objects and the heap counted before and after; a playback that
// ends holding what a bare window holds; and a playback on the one thread the program starts
// with.
#include "PictureBox.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "PlayerTest.h"
#include "QuietMessages.h"
#include "ResidentMemory.h"
#include "TickGate.h"
#include "Timetable.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <memory>

QT_BEGIN_NAMESPACE
// Qt's table of debugging hooks (qhooks_p.h), called as every QObject is made and destroyed;
// the only way to count all of them, parented or not.
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

namespace {

constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;

std::atomic<long> g_liveObjects{0};

void objectMade(QObject *)
{
    ++g_liveObjects;
}
void objectGone(QObject *)
{
    --g_liveObjects;
}

// The process's threads, as the kernel lists them; -1 where it keeps no such list.
int threadCount()
{
#ifdef Q_OS_LINUX
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
#else
    return -1;
#endif
}

struct Census
{
    long objects = 0;
    qsizetype widgets = 0;
    qsizetype children = 0;
    long rssKiB = 0;
    long heapKiB = 0;
};

// One frame's picture as a box holds it: four bytes a pixel, in KiB.
long pictureKiB(qreal ratio)
{
    const QSize size = Timetable::kFrameSize;
    return static_cast<long>(size.width() * ratio * size.height() * ratio * 4 / 1024);
}

} // namespace

class TestEndurance : public PlayerTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // First, before any other test has started threads that would hide one.
    void aPlaybackStartsNoThread();
    void theAboutDialogAtScaleOneStartsNoThread();
    void aboutOpenedAndClosedAThousandTimes();
    void aHundredWholePlaybacks();
    void aPlaybackEndsHoldingWhatABareWindowHolds();

private:
    Census census() const;
    void settle() const;
    void print(const char *what, const Census &before, const Census &after, int cycles) const;
    frmAbout *openAbout();
    void closeAbout(frmAbout *about, int how);
    bool playToTheEnd();

    // The offscreen platform says each time that it cannot raise or grab; a thousand times over.
    std::unique_ptr<QuietMessages> m_quiet;
    quintptr m_previousAdd = 0;
    quintptr m_previousRemove = 0;
};

void TestEndurance::initTestCase()
{
    m_previousAdd = qtHookData[kAddObjectHook];
    m_previousRemove = qtHookData[kRemoveObjectHook];
    QVERIFY2(!m_previousAdd && !m_previousRemove, "another tool already counts objects");
    qtHookData[kAddObjectHook] = reinterpret_cast<quintptr>(&objectMade);
    qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(&objectGone);
    m_quiet = std::make_unique<QuietMessages>(QuietMessages::offscreenNoise());
}

void TestEndurance::cleanupTestCase()
{
    m_quiet.reset();
    qtHookData[kAddObjectHook] = m_previousAdd;
    qtHookData[kRemoveObjectHook] = m_previousRemove;
}

void TestEndurance::init()
{
    openPlayer();
}

void TestEndurance::cleanup()
{
    closePlayer();
    settle();
}

Census TestEndurance::census() const
{
    // Qt's raster engine spreads the drawing of a big picture (the About background) over its
    // global pool's threads, which come and go on their own; let them go.
    QThreadPool::globalInstance()->waitForDone();
    return {g_liveObjects.load(), QApplication::allWidgets().size(),
            m_window->findChildren<QObject *>().size(), ResidentMemory::currentKiB(),
            ResidentMemory::heapInUseKiB()};
}

void TestEndurance::settle() const
{
    // What the event loop would do between two clicks: paint, and delete what was closed.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestEndurance::print(const char *what, const Census &before, const Census &after,
                          int cycles) const
{
    qInfo("%s: %d cycles; live QObjects %ld -> %ld, widgets %lld -> %lld, children of the "
          "main window %lld -> %lld; resident memory %ld KiB -> %ld KiB (%+.2f KiB a cycle), heap "
          "in use %ld KiB -> %ld KiB",
          what, cycles, before.objects, after.objects, static_cast<long long>(before.widgets),
          static_cast<long long>(after.widgets), static_cast<long long>(before.children),
          static_cast<long long>(after.children), before.rssKiB, after.rssKiB,
          double(after.rssKiB - before.rssKiB) / cycles, before.heapKiB, after.heapKiB);
}

frmAbout *TestEndurance::openAbout()
{
    frmAbout *about = m_driver->openAbout();
    settle();
    return about && about->isVisible() ? about : nullptr;
}

void TestEndurance::closeAbout(frmAbout *about, int how)
{
    QWindow *dialog = about->windowHandle();
    switch (how % 3) {
    case 0:
        m_driver->click(PlayerDriver::okButton(*about));
        break;
    case 1:
        QTest::keyClick(dialog, Qt::Key_Enter);
        break;
    default:
        dialog->close(); // the title bar's close button
        break;
    }
    settle();
}

bool TestEndurance::playToTheEnd()
{
    m_driver->click(m_driver->play());
    // Bounded: a player that never stops fails here instead of running on.
    for (int tick = 1; tick <= Timetable::kTotalTicks && m_gate->tick(); ++tick)
        if (tick % 10 == 0)
            settle(); // let it paint now and then, as it would on screen
    settle();
    const PlaybackEngine &engine = m_window->engine();
    return engine.frame() == Timetable::kLastFrame && engine.tickCount() == Timetable::kTotalTicks
           && !m_driver->timer()->isActive();
}

void TestEndurance::aboutOpenedAndClosedAThousandTimes()
{
    constexpr int kWarmUp = 20;
    constexpr int kCycles = 1000;
    // The first few showings load fonts, pictures and the style's caches once for good.
    for (int cycle = 0; cycle < kWarmUp; ++cycle) {
        QPointer<frmAbout> about = openAbout();
        QVERIFY(about);
        closeAbout(about, cycle);
        QVERIFY(about.isNull());
    }
    const Census before = census();
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        QPointer<frmAbout> about = openAbout();
        QVERIFY2(about, qPrintable(QStringLiteral("cycle %1 showed no dialog").arg(cycle)));
        closeAbout(about, cycle);
        QVERIFY2(about.isNull(), qPrintable(QStringLiteral("cycle %1 kept it").arg(cycle)));
    }
    const Census after = census();
    print("About dialog", before, after, kCycles);
    QCOMPARE(after.objects, before.objects);
    QCOMPARE(after.widgets, before.widgets);
    QCOMPARE(after.children, before.children);
    // A background kept is hundreds of KiB a cycle; Qt's own bookkeeping offscreen grows by a
    // few hundred bytes.
    QVERIFY2(after.heapKiB - before.heapKiB < kCycles, "the heap grew by a KiB or more a cycle");
}

void TestEndurance::aHundredWholePlaybacks()
{
    constexpr int kWarmUp = 3;
    constexpr int kPlaybacks = 100;
    for (int playback = 0; playback < kWarmUp; ++playback)
        QVERIFY(playToTheEnd());
    const Census before = census();
    for (int playback = 0; playback < kPlaybacks; ++playback) {
        // Half of them go through Stop first; the others rely on Play starting over at the end.
        if (playback % 2 == 1) {
            m_driver->click(m_driver->stop());
            QCOMPARE(m_window->engine().tickCount(), 0);
        }
        QVERIFY2(playToTheEnd(), qPrintable(QStringLiteral("playback %1").arg(playback)));
    }
    const Census after = census();
    print("Whole playbacks", before, after, kPlaybacks);
    QCOMPARE(after.objects, before.objects);
    QCOMPARE(after.widgets, before.widgets);
    QCOMPARE(after.children, before.children);
    QVERIFY2(after.heapKiB - before.heapKiB < pictureKiB(m_window->devicePixelRatioF()),
             "the heap grew by a picture or more");
}

void TestEndurance::aPlaybackEndsHoldingWhatABareWindowHolds()
{
    settle();
    const Census bare = census();
    if (bare.heapKiB < 0)
        QSKIP("this C runtime tells nothing of its heap");
    QVERIFY(playToTheEnd());
    const Census played = census();
    print("One playback against a bare window", bare, played, 1);
    // Both show one frame and hold at most the next: a frame kept after it has gone would add
    // forty pictures by the end. Two pictures' worth leaves room for what Qt caches on the way.
    const long picture = pictureKiB(m_window->devicePixelRatioF());
    QVERIFY2(played.heapKiB - bare.heapKiB < 2 * picture,
             qPrintable(QStringLiteral("%1 KiB more than a bare window; a picture is %2 KiB")
                            .arg(played.heapKiB - bare.heapKiB)
                            .arg(picture)));
}

void TestEndurance::aPlaybackStartsNoThread()
{
    const int before = threadCount();
    if (before < 0)
        QSKIP("this system lists no threads");
    // Counted on every tick, so that a thread that comes and goes within the playback counts.
    int most = before;
    m_driver->click(m_driver->play());
    for (int tick = 1; tick <= Timetable::kTotalTicks && m_gate->tick(); ++tick) {
        settle();
        most = std::max(most, threadCount());
    }
    QCOMPARE(m_window->engine().frame(), Timetable::kLastFrame);
    QCOMPARE(most, before);
}

void TestEndurance::theAboutDialogAtScaleOneStartsNoThread()
{
    const int before = threadCount();
    if (before < 0)
        QSKIP("this system lists no threads");
    // Scaled pictures and Qt's own scaled drawing are spread over Qt's threads; not our choice.
    if (!qFuzzyCompare(m_window->devicePixelRatioF(), 1.0))
        QSKIP("Qt scales on threads of its own");
    frmAbout *about = openAbout();
    QVERIFY(about);
    // Painted whole again, as when it comes back from under another window.
    about->repaint();
    const int after = threadCount();
    closeAbout(about, 0);
    QCOMPARE(after, before);
}

QTEST_MAIN(TestEndurance)
#include "tst_endurance.moc"
