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

namespace {

constexpr std::int64_t kTickNs = std::int64_t{PlaybackEngine::kTickIntervalMs} * 1'000'000;
constexpr int kTickTimeoutMs = 30'000;
// Only a window that never comes is waited for this long: several children start at once.
constexpr int kExposeTimeoutMs = 30'000;
// After the last tick the repaint it asked for is awaited at most this long.
constexpr int kLastPaintTimeoutMs = 500;

double regionPixels(const QRegion &region)
{
    double pixels = 0.0;
    for (const QRect &rect : region)
        pixels += static_cast<double>(rect.width()) * rect.height();
    return pixels;
}

// Runs the event loop through a playback of `ticks` timeouts of `timer` and books the work of
// each tick into `record`, until the last tick (and, for a window, its repaint) is handled.
class PlaybackLoop
{
public:
    PlaybackLoop(BenchApplication &app, QTimer *timer, QWidget *window, int ticks,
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
                if (current() + 1 >= m_ticks && receiver == m_window
                    && type == QEvent::UpdateRequest && m_record.lastPaintNs == 0) {
                    m_record.lastPaintNs = end;
                    m_loop.quit();
                }
            });
    }

    ~PlaybackLoop() { m_app.clearHooks(); }
    PlaybackLoop(const PlaybackLoop &) = delete;
    PlaybackLoop &operator=(const PlaybackLoop &) = delete;

    // After the last tick's handler: a window gets the time to repaint, a bare timer none.
    void lastTickHandled()
    {
        if (!m_window)
            m_loop.quit();
        else
            QTimer::singleShot(kLastPaintTimeoutMs, &m_loop, &QEventLoop::quit);
    }

    void run()
    {
        QTimer::singleShot(kTickTimeoutMs, &m_loop, &QEventLoop::quit);
        m_loop.exec();
    }

private:
    // The tick whose work is being booked, counting from 0; -1 before the first.
    int current() const { return static_cast<int>(m_record.workUs.size()) - 1; }

    BenchApplication &m_app;
    QTimer *m_timer = nullptr;
    QWidget *m_window = nullptr;
    int m_ticks = 0;
    PlaybackRecord &m_record;
    QEventLoop m_loop;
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
    const bool exposed = QTest::qWaitForWindowExposed(&window, kExposeTimeoutMs);
    spin(50);
    return exposed;
}

void pauseBeforeTheEnd(const PlayerDriver &driver, int ticks)
{
    if (ticks < PlaybackEngine::kTotalTicks)
        driver.click(driver.pause());
}

PlaybackRecord runPlayer(BenchApplication &app, frmMain &window, int ticks)
{
    if (!showAndSettle(window))
        qFatal("the player window never came on screen");
    const PlayerDriver driver(window);
    QTimer *timer = driver.timer();

    PlaybackRecord record;
    PlaybackLoop loop(app, timer, &window, ticks, record);
    TickRecorder recorder(timer, ticks, [&] {
        pauseBeforeTheEnd(driver, ticks);
        loop.lastTickHandled();
    });
    std::vector<int> framesBefore;
    recorder.setOnTick([&](int) { framesBefore.push_back(window.engine().frame()); });

    const double cpuStart = Probes::processCpuSeconds();
    record.playNs = Probes::nowNs();
    driver.click(driver.play());
    loop.run();
    record.cpuSeconds = Probes::processCpuSeconds() - cpuStart;
    record.ticksNs = recorder.ticksNs();

    framesBefore.push_back(window.engine().frame());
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
    PlaybackLoop loop(app, &timer, nullptr, ticks, record);
    const TickRecorder recorder(&timer, ticks, [&] {
        timer.stop();
        loop.lastTickHandled();
    });

    const double cpuStart = Probes::processCpuSeconds();
    record.playNs = Probes::nowNs();
    timer.start();
    loop.run();
    record.cpuSeconds = Probes::processCpuSeconds() - cpuStart;
    record.ticksNs = recorder.ticksNs();
    record.frameChanged.assign(record.ticksNs.size(), false);
    return record;
}

} // namespace Playback
