// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Playback.h"

#include "BenchApplication.h"
#include "PictureBox.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "Probes.h"
#include "TickRecorder.h"
#include "frmMain.h"

#include <QEventLoop>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

constexpr std::int64_t kTickNs = std::int64_t{PlaybackEngine::kTickIntervalMs} * 1'000'000;
constexpr int kTickTimeoutMs = 30'000;
// After the last tick the repaint it asked for is awaited at most this long.
constexpr int kLastPaintTimeoutMs = 500;

double regionPixels(const QRegion &region)
{
    double pixels = 0.0;
    for (const QRect &rect : region)
        pixels += static_cast<double>(rect.width()) * rect.height();
    return pixels;
}

// Follows the event loop through a playback of `ticks` timeouts of `timer` and quits `loop`
// once the last one (and, for a window, its repaint) has been handled.
class Follower
{
public:
    Follower(BenchApplication &app, QTimer *timer, QWidget *window, int ticks,
             PlaybackRecord &record)
        : m_app(app),
          m_timer(timer),
          m_window(window),
          m_ticks(ticks),
          m_record(record)
    {
        m_record.workUs.reserve(static_cast<std::size_t>(ticks));
        m_record.handlerUs.reserve(static_cast<std::size_t>(ticks));
        app.setEventHook([this](QObject *, QEvent *event) {
            if (event->type() == QEvent::Paint && current() >= 0) {
                m_record.paintedPixels.back()
                    += regionPixels(static_cast<QPaintEvent *>(event)->region());
                ++m_record.paintEvents.back();
            }
        });
        app.setDispatchHook(
            [this](QObject *receiver, QEvent::Type type, std::int64_t start, std::int64_t end) {
                const bool isTick = receiver == m_timer && type == QEvent::Timer;
                if (isTick) {
                    m_record.handlerUs.push_back(static_cast<double>(end - start) / 1000.0);
                    m_record.workUs.push_back(0.0);
                    m_record.paintedPixels.push_back(0.0);
                    m_record.paintEvents.push_back(0);
                }
                if (current() < 0)
                    return;
                m_record.workUs.back() += static_cast<double>(end - start) / 1000.0;
                if (m_lastTickSeen && receiver == m_window && type == QEvent::UpdateRequest
                    && m_record.lastPaintNs == 0) {
                    m_record.lastPaintNs = end;
                    m_loop.quit();
                }
            });
    }

    ~Follower() { m_app.clearHooks(); }
    Follower(const Follower &) = delete;
    Follower &operator=(const Follower &) = delete;

    // Called from the timer's filter, before the tick's handler runs.
    void tickSeen(int tick, std::function<void()> afterLast)
    {
        if (tick != m_ticks)
            return;
        m_lastTickSeen = true;
        // Queued, so it runs once the tick's own handler has.
        QMetaObject::invokeMethod(
            &m_loop,
            [this, afterLast] {
                if (afterLast)
                    afterLast();
                if (!m_window)
                    m_loop.quit();
                else
                    QTimer::singleShot(kLastPaintTimeoutMs, &m_loop, &QEventLoop::quit);
            },
            Qt::QueuedConnection);
    }

    void run()
    {
        QTimer::singleShot(kTickTimeoutMs, &m_loop, &QEventLoop::quit);
        m_loop.exec();
    }

private:
    int current() const { return static_cast<int>(m_record.workUs.size()) - 1; }

    BenchApplication &m_app;
    QTimer *m_timer = nullptr;
    QWidget *m_window = nullptr;
    int m_ticks = 0;
    PlaybackRecord &m_record;
    QEventLoop m_loop;
    bool m_lastTickSeen = false;
};

} // namespace

double PlaybackRecord::wallSeconds() const
{
    return ticksNs.empty() ? 0.0 : static_cast<double>(ticksNs.back() - playNs) * 1e-9;
}

std::vector<double> PlaybackRecord::latenessMs() const
{
    std::vector<double> late;
    late.reserve(ticksNs.size());
    for (std::size_t index = 0; index < ticksNs.size(); ++index) {
        const std::int64_t ideal = playNs + static_cast<std::int64_t>(index + 1) * kTickNs;
        late.push_back(static_cast<double>(ticksNs[index] - ideal) / 1e6);
    }
    return late;
}

int PlaybackRecord::ticksLost() const
{
    if (ticksNs.empty())
        return 0;
    const auto elapsedSlots = static_cast<int>((ticksNs.back() - playNs) / kTickNs);
    return std::max(0, elapsedSlots - static_cast<int>(ticksNs.size()));
}

namespace Playback {

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool showAndSettle(QWidget &window)
{
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    spin(50);
    return exposed;
}

PlaybackRecord runPlayer(BenchApplication &app, int ticks)
{
    auto window = std::make_unique<frmMain>();
    if (!showAndSettle(*window))
        qFatal("the player window never came on screen");
    const PlayerDriver driver(*window);
    QTimer *timer = driver.timer();

    PlaybackRecord record;
    std::vector<int> framesBefore;
    Follower follower(app, timer, window.get(), ticks, record);
    const bool pauseAfter = ticks < PlaybackEngine::kTotalTicks;
    frmMain *player = window.get();
    TickRecorder recorder(timer, [&](int tick) {
        framesBefore.push_back(player->engine().frame());
        follower.tickSeen(
            tick, pauseAfter ? std::function<void()>([&driver] { driver.click(driver.pause()); })
                             : std::function<void()>());
    });

    const double cpuStart = Probes::processCpuSeconds();
    record.playNs = Probes::nowNs();
    driver.click(driver.play());
    follower.run();
    record.cpuSeconds = Probes::processCpuSeconds() - cpuStart;
    record.ticksNs = recorder.ticksNs();

    framesBefore.push_back(window->engine().frame());
    for (std::size_t tick = 0; tick + 1 < framesBefore.size(); ++tick)
        record.frameChanged.push_back(framesBefore[tick + 1] != framesBefore[tick]);
    return record;
}

PlaybackRecord runBareTimer(BenchApplication &app, int ticks)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(PlaybackEngine::kTickIntervalMs);

    PlaybackRecord record;
    Follower follower(app, &timer, nullptr, ticks, record);
    TickRecorder recorder(&timer,
                          [&](int tick) { follower.tickSeen(tick, [&timer] { timer.stop(); }); });

    const double cpuStart = Probes::processCpuSeconds();
    record.playNs = Probes::nowNs();
    timer.start();
    follower.run();
    record.cpuSeconds = Probes::processCpuSeconds() - cpuStart;
    record.ticksNs = recorder.ticksNs();
    record.frameChanged.assign(record.ticksNs.size(), false);
    return record;
}

IdleRecord idleFor(BenchApplication &app, int ms)
{
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);

    IdleRecord record;
    app.setEventHook([&](QObject *receiver, QEvent *event) {
        if (event->type() == QEvent::Timer && receiver != &end)
            ++record.timerEvents;
    });
    const long switchesBefore = Probes::voluntarySwitches();
    end.start(ms);
    loop.exec();
    record.wakeUps
        = switchesBefore < 0 ? -1 : std::max(0L, Probes::voluntarySwitches() - switchesBefore - 1);
    app.clearHooks();
    return record;
}

} // namespace Playback
