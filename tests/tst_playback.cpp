// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "FrameSchedule.h"
#include "PlaybackEngine.h"
#include "PlaybackView.h"
#include "Timetable.h"

#include <QTest>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Stands in for the window: keeps every request in order and the set of frames on show.
struct RecordingView final : PlaybackView
{
    void showFrame(int frame) override
    {
        log.push_back("show " + std::to_string(frame));
        visible.insert(frame);
    }
    void hideFrame(int frame) override
    {
        log.push_back("hide " + std::to_string(frame));
        visible.erase(frame);
    }
    void setLengthText(const std::string &text) override
    {
        log.push_back("label " + text);
        label = text;
    }
    void setProgressWidth(float twips) override
    {
        log.push_back("width");
        width = twips;
    }
    void setTimerEnabled(bool enabled) override
    {
        log.push_back(enabled ? "timer on" : "timer off");
        timerOn = enabled;
    }

    std::vector<std::string> log;
    std::set<int> visible{0};
    std::string label = PlaybackEngine::kStartLengthText;
    float width = PlaybackEngine::kStartProgressTwips;
    bool timerOn = false;
};

// Ticks while the timer is on, as the window's timer would, until `tick` or the end; never
// more than `tick` times, so an engine whose count stands still cannot hang the suite.
void runTo(PlaybackEngine &engine, const RecordingView &view, std::int32_t tick)
{
    for (std::int32_t left = tick; left > 0 && view.timerOn && engine.tickCount() < tick; --left)
        engine.tick();
}

} // namespace

class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    void cartoonIsTheOneTheTestsExpect_data();
    void cartoonIsTheOneTheTestsExpect();
    void scheduleIsWholeStrictlyRisingFromZeroToTheEnd();
    void scheduleShowsEachFrameAtItsTick();
    void wholeRunChangesEachFrameOnItsTick();
    void labelAtTick_data();
    void labelAtTick();
    void widthAtTick_data();
    void widthAtTick();
    void pauseThenPlayResumesAtTheNextTick();
    void stopWhilePlayingReturnsToFrameZero();
    void stopAtRestAndTwiceKeepsFrameZero();
    void playTwiceEnablesOneTimer();
    void playAfterTheEndStartsOver();
};

void TestPlayback::cartoonIsTheOneTheTestsExpect_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, auto program, auto expected) {
        QTest::newRow(name) << QString::number(program) << QString::number(expected);
    };
    row("frames", FrameSchedule::kFrameCount, Timetable::kFrameCount);
    row("total ticks", PlaybackEngine::kTotalTicks, Timetable::kTotalTicks);
    row("tick in ms", PlaybackEngine::kTickIntervalMs, Timetable::kTickMs);
    row("ticks to a label second", PlaybackEngine::kTicksPerSecond, Timetable::kTicksPerSecond);
    row("full bar in twips", PlaybackEngine::kFullProgressTwips, Timetable::kFullTwips);
    QTest::newRow("label at rest") << QString::fromLatin1(PlaybackEngine::kStartLengthText)
                                   << Timetable::label(QStringLiteral("00:00"));
}

void TestPlayback::cartoonIsTheOneTheTestsExpect()
{
    // Said once here, where the suites would otherwise each fail on it in their own words.
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QVERIFY2(program == expected,
             qPrintable(QStringLiteral("the program has %1 and the tests expect %2: if the cartoon "
                                       "changed on purpose, change %3 as well")
                            .arg(program, expected, QLatin1String(Timetable::kHome))));
}

void TestPlayback::scheduleIsWholeStrictlyRisingFromZeroToTheEnd()
{
    QCOMPARE(FrameSchedule::kLastFrame, Timetable::kLastFrame);
    QCOMPARE(FrameSchedule::showAtTick(0), 0.0);
    QCOMPARE(FrameSchedule::showAtTick(FrameSchedule::kLastFrame), double(Timetable::kTotalTicks));
    for (int frame = 0; frame <= FrameSchedule::kLastFrame; ++frame) {
        const double tick = FrameSchedule::showAtTick(frame);
        QVERIFY2(tick == std::floor(tick), FrameSchedule::tag(frame));
        if (frame > 0)
            QVERIFY2(tick > FrameSchedule::showAtTick(frame - 1), FrameSchedule::tag(frame));
    }
}

void TestPlayback::scheduleShowsEachFrameAtItsTick()
{
    // Against the tests' own timetable: a typo in the program's table, or in how it is read,
    // shows here and not only against itself.
    const std::vector<std::int32_t> showAt(Timetable::kShowAt.begin(), Timetable::kShowAt.end());
    QCOMPARE(int(showAt.size()), FrameSchedule::kFrameCount);
    for (int frame = 0; frame < FrameSchedule::kFrameCount; ++frame) {
        const std::int32_t tick = showAt[std::size_t(frame)];
        QCOMPARE(FrameSchedule::showAtTick(frame), double(tick));
        QCOMPARE(FrameSchedule::frameAt(tick), frame);
        if (frame > 0)
            QCOMPARE(FrameSchedule::frameAt(tick - 1), frame - 1);
    }

    // And the engine, ticked from Play, changes pictures on exactly those ticks.
    RecordingView view;
    PlaybackEngine engine(view);
    engine.play();
    std::vector<std::int32_t> changes{0};
    for (std::int32_t tick = 1; tick <= 2 * Timetable::kTotalTicks && view.timerOn; ++tick) {
        const int before = engine.frame();
        engine.tick();
        if (engine.frame() != before)
            changes.push_back(engine.tickCount());
    }
    QCOMPARE(changes, showAt);
}

void TestPlayback::wholeRunChangesEachFrameOnItsTick()
{
    RecordingView view;
    PlaybackEngine engine(view);
    engine.play();

    int changes = 0;
    std::int32_t ticks = 0;
    while (view.timerOn && ticks < 10 * Timetable::kTotalTicks) {
        const int before = engine.frame();
        view.log.clear();
        engine.tick();
        ++ticks;
        if (engine.frame() != before) {
            ++changes;
            QCOMPARE(engine.frame(), before + 1);
            QCOMPARE(double(ticks), FrameSchedule::showAtTick(engine.frame()));
            QCOMPARE(view.log.at(0), "show " + std::to_string(before + 1));
            QCOMPARE(view.log.at(1), "hide " + std::to_string(before));
        }
        QCOMPARE(view.visible, std::set<int>{engine.frame()});
    }

    QCOMPARE(changes, Timetable::kLastFrame);
    QCOMPARE(ticks, Timetable::kTotalTicks);
    QCOMPARE(engine.frame(), Timetable::kLastFrame);
    QCOMPARE(view.log.back(), std::string("timer off"));
    QCOMPARE(QString::fromStdString(view.label), Timetable::endLabel());
    QCOMPARE(view.width, float(Timetable::kFullTwips));

    // A tick that still arrives after the end must not look for a frame after the last.
    view.log.clear();
    engine.tick();
    QVERIFY(view.log.empty());
    QCOMPARE(engine.tickCount(), Timetable::kTotalTicks);
}

void TestPlayback::labelAtTick_data()
{
    // The elapsed time; the total after it is the fixed one. Seconds of 20 ticks each.
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("elapsed");
    QTest::newRow("first tick rounds down to 0") << 1 << "00:00";
    QTest::newRow("half a second rounds to even 0") << 10 << "00:00";
    QTest::newRow("just past the half rounds up") << 11 << "00:01";
    QTest::newRow("1.5 rounds to even 2") << 30 << "00:02";
    QTest::newRow("2.5 rounds to even 2") << 50 << "00:02";
    QTest::newRow("8.5 rounds to even 8") << 170 << "00:08";
    QTest::newRow("9.5 rounds to even 10, two digits") << 190 << "00:10";
    QTest::newRow("whole 10") << 200 << "00:10";
    QTest::newRow("3.55 s rounds up to 4") << 71 << "00:04";
    QTest::newRow("12.5 rounds to even 12") << 250 << "00:12";
    QTest::newRow("13.5 rounds to even 14") << 270 << "00:14";
    QTest::newRow("20.5 rounds to even 20") << 410 << "00:20";
    QTest::newRow("22.5 rounds to even 22") << 450 << "00:22";
    QTest::newRow("22.75 rounds up to 23") << 455 << "00:23";
    QTest::newRow("last tick reads the total")
        << Timetable::kTotalTicks << QString::fromLatin1(Timetable::kLabelTotal);
}

void TestPlayback::labelAtTick()
{
    QFETCH(int, tick);
    QFETCH(QString, elapsed);
    RecordingView view;
    PlaybackEngine engine(view);
    engine.play();
    runTo(engine, view, tick);
    QCOMPARE(engine.tickCount(), tick);
    QCOMPARE(QString::fromStdString(view.label), Timetable::label(elapsed));
}

void TestPlayback::widthAtTick_data()
{
    // The bar's share of the full width is the share of the ticks counted, to within what a
    // float holds.
    QTest::addColumn<int>("tick");
    constexpr int total = Timetable::kTotalTicks;
    QTest::newRow("first tick") << 1;
    QTest::newRow("fiftieth tick") << 50;
    QTest::newRow("halfway") << (total + 1) / 2;
    QTest::newRow("a tick before the end") << total - 1;
    QTest::newRow("last tick is the full width") << total;
}

void TestPlayback::widthAtTick()
{
    QFETCH(int, tick);
    const double width = double(tick) * Timetable::kFullTwips / Timetable::kTotalTicks;
    RecordingView view;
    PlaybackEngine engine(view);
    engine.play();
    runTo(engine, view, tick);
    QCOMPARE(engine.tickCount(), tick);
    QVERIFY2(std::fabs(view.width - width) < 1e-3, QByteArray::number(view.width, 'f', 6));
    if (tick == Timetable::kTotalTicks)
        QCOMPARE(view.width, float(Timetable::kFullTwips));
}

void TestPlayback::pauseThenPlayResumesAtTheNextTick()
{
    RecordingView view;
    PlaybackEngine engine(view);
    engine.play();
    runTo(engine, view, 100);

    engine.pause();
    QVERIFY(!view.timerOn);
    QCOMPARE(engine.tickCount(), 100);
    QCOMPARE(engine.frame(), 1);

    engine.play();
    engine.tick();
    QCOMPARE(engine.tickCount(), 101);
    runTo(engine, view, 150);
    QCOMPARE(engine.frame(), 1);
    engine.tick();
    QCOMPARE(engine.frame(), 2);
}

void TestPlayback::stopWhilePlayingReturnsToFrameZero()
{
    RecordingView view;
    PlaybackEngine engine(view);
    engine.play();
    runTo(engine, view, 202);
    QCOMPARE(engine.frame(), 12);
    const std::string lastLabel = view.label;

    view.log.clear();
    engine.stop();
    const std::vector<std::string> expected{"timer off", "hide 12", "show 0", "width"};
    QCOMPARE(view.log, expected);
    QCOMPARE(view.visible, std::set<int>{0});
    QCOMPARE(engine.frame(), 0);
    QCOMPARE(engine.tickCount(), 0);
    QCOMPARE(view.width, 0.0F);
    QCOMPARE(view.label, lastLabel);

    engine.play();
    engine.tick();
    QCOMPARE(QString::fromStdString(view.label), Timetable::label(QStringLiteral("00:00")));
    runTo(engine, view, 49);
    QCOMPARE(engine.frame(), 0);
    engine.tick();
    QCOMPARE(engine.frame(), 1);
}

void TestPlayback::stopAtRestAndTwiceKeepsFrameZero()
{
    RecordingView view;
    PlaybackEngine engine(view);
    for (int i = 0; i < 2; ++i) {
        engine.stop();
        QCOMPARE(view.visible, std::set<int>{0});
        QCOMPARE(view.width, 0.0F);
        QCOMPARE(view.label, std::string(PlaybackEngine::kStartLengthText));
        QVERIFY(!view.timerOn);
        QCOMPARE(engine.frame(), 0);
        QCOMPARE(engine.tickCount(), 0);
    }
}

void TestPlayback::playTwiceEnablesOneTimer()
{
    RecordingView view;
    PlaybackEngine engine(view);
    engine.play();
    engine.play();
    QCOMPARE(view.log, std::vector<std::string>{"timer on"});
    engine.tick();
    QCOMPARE(engine.tickCount(), 1);
}

void TestPlayback::playAfterTheEndStartsOver()
{
    RecordingView view;
    PlaybackEngine engine(view);
    engine.play();
    runTo(engine, view, 10 * Timetable::kTotalTicks);
    QCOMPARE(engine.frame(), Timetable::kLastFrame);
    QVERIFY(!view.timerOn);

    engine.play();
    QVERIFY(view.timerOn);
    QCOMPARE(view.visible, std::set<int>{0});
    QCOMPARE(engine.tickCount(), 0);
    QCOMPARE(view.width, 0.0F);
    runTo(engine, view, 50);
    QCOMPARE(engine.frame(), 1);
}

QTEST_GUILESS_MAIN(TestPlayback)
#include "tst_playback.moc"
