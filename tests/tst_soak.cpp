// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Random input for the real windows: thousands of presses, releases, moves, keys, menu picks,
// dialog closes and timer ticks, with the player's invariants checked after every one.
//
// CI runs a few fixed seeds. A longer run:
//   KAVARDASHKA_SOAK_SEED=7 KAVARDASHKA_SOAK_EVENTS=200000 build/tests/tst_soak
#include "AuthorLinks.h"
#include "ClickLabel.h"
#include "FrameSchedule.h"
#include "PictureBox.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "ProgressShape.h"
#include "TickGate.h"
#include "UrlCatcher.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <memory>

namespace {

// Which window an event is aimed at. Points are in that window's own coordinates, so a recorded
// event means the same on a fresh set of windows.
enum class Target { Main, Menu, About };
enum class Kind { Press, Release, Move, Key, Close, Tick };

struct Event
{
    Kind kind = Kind::Tick;
    Target target = Target::Main;
    Qt::MouseButton button = Qt::NoButton;
    QPoint point;
    Qt::Key key = Qt::Key_unknown;
};

QString describe(const Event &event)
{
    static const char *const targets[] = {"main", "menu", "about"};
    const char *target = targets[static_cast<int>(event.target)];
    const auto button = [&] {
        switch (event.button) {
        case Qt::LeftButton:
            return "left";
        case Qt::RightButton:
            return "right";
        default:
            return "middle";
        }
    };
    const QString at = QStringLiteral("(%1, %2)").arg(event.point.x()).arg(event.point.y());
    switch (event.kind) {
    case Kind::Press:
        return QStringLiteral("press %1 on %2 at %3").arg(button(), target, at);
    case Kind::Release:
        return QStringLiteral("release %1 on %2 at %3").arg(button(), target, at);
    case Kind::Move:
        return QStringLiteral("move on %1 to %2").arg(target, at);
    case Kind::Key:
        return QStringLiteral("key %1 to %2").arg(QKeySequence(event.key).toString(), target);
    case Kind::Close:
        return QStringLiteral("close button of %1").arg(target);
    case Kind::Tick:
        return QStringLiteral("timer tick");
    }
    return {};
}

// A fresh main window with the soak's view of it.
class Session
{
public:
    Session()
    {
        m_window->show();
        m_exposed = QTest::qWaitForWindowExposed(m_window.get());
        for (int frame = 0; frame < FrameSchedule::kFrameCount; ++frame)
            m_frames << m_driver.frame(frame);
        m_expectedLabel = QString::fromLatin1(PlaybackEngine::kStartLengthText);
    }

    ~Session()
    {
        // QTest remembers held buttons across windows; let go so the next session starts clean.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QTestPrivate::qtestMouseButtons.testFlag(button))
                QTest::mouseRelease(m_window->windowHandle(), button, {}, QPoint(-50, -50));
        m_gate.reset();
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    QString setUpError() const
    {
        if (!m_exposed)
            return QStringLiteral("main window never exposed");
        return {};
    }

    frmMain &window() const { return *m_window; }
    const PlayerDriver &driver() const { return m_driver; }
    QMenu *menu() const { return m_menu; }
    bool menuOpen() const { return m_menu->isVisible(); }
    bool running() const { return m_timer->isActive(); }
    frmAbout *about() const { return m_driver.about(); }
    qsizetype linkCount() const { return m_links; }

    // Carries out the event if its window is there, then checks everything; the fault, or empty.
    QString apply(const Event &event, const UrlCatcher &catcher)
    {
        const std::int32_t tickBefore = m_window->engine().tickCount();
        const bool aboutBefore = about() != nullptr;
        const qsizetype urlsBefore = catcher.urls().size();

        QWindow *target = windowOf(event.target);
        if (event.kind == Kind::Tick)
            m_gate->tick();
        else if (target)
            deliver(event, target);
        // What the event loop does between two inputs: run what was posted, delete what closed.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        for (qsizetype i = urlsBefore; i < catcher.urls().size(); ++i) {
            if (catcher.urls()[i] != AuthorLinks::kWebAddress
                && catcher.urls()[i] != AuthorLinks::mailTarget())
                return QStringLiteral("opened an unknown link %1").arg(catcher.urls()[i]);
            ++m_links;
        }
        if (aboutBefore && target && event.target == Target::About && event.kind == Kind::Key
            && event.key == Qt::Key_Escape && !about())
            return QStringLiteral("Esc closed the About dialog");
        if (aboutBefore && target && event.kind == Kind::Close && about())
            return QStringLiteral("the close button left the About dialog open");
        return check(tickBefore);
    }

private:
    QWindow *windowOf(Target target) const
    {
        switch (target) {
        case Target::Main:
            return m_window->windowHandle();
        case Target::Menu:
            return menuOpen() ? m_menu->windowHandle() : nullptr;
        case Target::About:
            if (frmAbout *dialog = about(); dialog && dialog->isVisible())
                return dialog->windowHandle();
            return nullptr;
        }
        return nullptr;
    }

    static void deliver(const Event &event, QWindow *window)
    {
        switch (event.kind) {
        case Kind::Press:
            QTest::mousePress(window, event.button, {}, event.point);
            break;
        case Kind::Release:
            QTest::mouseRelease(window, event.button, {}, event.point);
            break;
        case Kind::Move:
            QTest::mouseMove(window, event.point);
            break;
        case Kind::Key:
            QTest::keyClick(window, event.key);
            break;
        case Kind::Close:
            window->close(); // what the title bar's close button asks for
            break;
        case Kind::Tick:
            break;
        }
    }

    QString check(std::int32_t tickBefore)
    {
        const PlaybackEngine &engine = m_window->engine();
        const std::int32_t tick = engine.tickCount();
        const int frame = engine.frame();

        if (frame < 0 || frame > FrameSchedule::kLastFrame)
            return QStringLiteral("frame %1 out of range").arg(frame);
        if (tick < 0 || tick > PlaybackEngine::kTotalTicks)
            return QStringLiteral("tick %1 out of range").arg(tick);
        if (FrameSchedule::frameAt(tick) != frame)
            return QStringLiteral("frame %1 at tick %2, the schedule gives %3")
                .arg(frame)
                .arg(tick)
                .arg(FrameSchedule::frameAt(tick));

        QList<int> shown;
        for (int i = 0; i < m_frames.size(); ++i)
            if (!m_frames[i]->isHidden())
                shown << i;
        if (shown != QList<int>{frame}) {
            QStringList names;
            for (int i : shown)
                names << QString::number(i);
            return QStringLiteral("frames shown: [%1], engine is on %2")
                .arg(names.join(QLatin1String(", ")))
                .arg(frame);
        }

        // The label changes on ticks only: Stop leaves the last time standing.
        if (tick > tickBefore)
            m_expectedLabel = QString::fromStdString(PlaybackEngine::lengthText(tick));
        static const QRegularExpression form(QStringLiteral("^00:\\d\\d/00:23$"));
        if (!form.match(m_label->text()).hasMatch() || m_label->text() != m_expectedLabel)
            return QStringLiteral("label reads %1, expected %2")
                .arg(m_label->text(), m_expectedLabel);

        const float width = m_bar->widthTwips();
        if (tick > 0 || width != PlaybackEngine::kStartProgressTwips)
            m_barAtStart = false;
        const float expected = tick > 0
                                   ? PlaybackEngine::progressWidth(tick)
                                   : (m_barAtStart ? PlaybackEngine::kStartProgressTwips : 0.0F);
        if (width != expected)
            return QStringLiteral("bar is %1 twips at tick %2, expected %3")
                .arg(width)
                .arg(tick)
                .arg(expected);

        if (m_timer->isActive() != engine.isRunning())
            return QStringLiteral("timer %1 while the engine is %2")
                .arg(m_timer->isActive() ? "runs" : "stopped",
                     engine.isRunning() ? "running" : "not");
        if (m_timer->isActive()
            && (frame == FrameSchedule::kLastFrame
                || m_timer->interval() != PlaybackEngine::kTickIntervalMs))
            return QStringLiteral("timer runs on the last frame or at the wrong interval");

        const QList<frmAbout *> dialogs = m_driver.dialogs();
        if (dialogs.size() > 1)
            return QStringLiteral("%1 About dialogs").arg(dialogs.size());
        if (!dialogs.isEmpty() && !dialogs.first()->isVisible())
            return QStringLiteral("a closed About dialog was kept");

        const QWidget *dialog = dialogs.isEmpty() ? nullptr : dialogs.first();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || widget == m_window.get() || widget == dialog
                || widget == m_menu)
                continue;
            // A tooltip may come up over the banner or a link while the pointer rests there.
            if (qstrcmp(widget->metaObject()->className(), "QTipLabel") == 0)
                continue;
            return QStringLiteral("something else opened: %1 \"%2\"")
                .arg(QLatin1String(widget->metaObject()->className()), widget->windowTitle());
        }
        return {};
    }

    std::unique_ptr<frmMain> m_window = std::make_unique<frmMain>();
    PlayerDriver m_driver{*m_window};
    QTimer *m_timer = m_driver.timer();
    QMenu *m_menu = m_driver.menu();
    QLabel *m_label = m_driver.lengthLabel();
    ProgressShape *m_bar = m_driver.progress();
    std::unique_ptr<TickGate> m_gate = std::make_unique<TickGate>(m_timer);
    bool m_exposed = false;
    QList<PictureBox *> m_frames;
    QString m_expectedLabel;
    bool m_barAtStart = true;
    qsizetype m_links = 0;
};

// Makes up the next few inputs from what is on screen now.
class Generator
{
public:
    explicit Generator(quint32 seed)
        : m_random(seed)
    {
    }

    QList<Event> next(const Session &session)
    {
        if (session.menuOpen() && chance(60))
            return menuInput(session);
        if (session.about() && chance(45))
            return aboutInput(session);
        return mainInput(session);
    }

private:
    bool chance(int percent) { return int(m_random.bounded(100)) < percent; }
    int between(int low, int high) { return int(m_random.bounded(low, high + 1)); }

    Qt::MouseButton anyButton()
    {
        const int roll = int(m_random.bounded(100));
        return roll < 60 ? Qt::LeftButton : roll < 85 ? Qt::RightButton : Qt::MiddleButton;
    }

    // On the control, on or just beside one of its edges, or anywhere, even outside the window.
    QPoint pointNear(const QRect &place)
    {
        const QPoint inside(place.left() + between(0, qMax(1, place.width()) - 1),
                            place.top() + between(0, qMax(1, place.height()) - 1));
        const int roll = int(m_random.bounded(10));
        if (roll < 5)
            return inside;
        if (roll < 8) {
            const int gap = between(0, 8);
            switch (m_random.bounded(4)) {
            case 0:
                return {place.left() - gap, inside.y()};
            case 1:
                return {place.left() + place.width() - 1 + gap, inside.y()};
            case 2:
                return {inside.x(), place.top() - gap};
            default:
                return {inside.x(), place.top() + place.height() - 1 + gap};
            }
        }
        return {between(-300, 700), between(-300, 700)};
    }

    QRect anyControl(const QWidget &window)
    {
        const QList<QWidget *> controls
            = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // The whole window counts as one more control, so its bare background is hit too.
        const auto index = qsizetype(m_random.bounded(quint32(controls.size() + 1)));
        return index == controls.size() ? window.rect() : controls[index]->geometry();
    }

    static Event mouse(Kind kind, Target target, Qt::MouseButton button, QPoint point)
    {
        return {kind, target, button, point, Qt::Key_unknown};
    }

    static QList<Event> click(Target target, Qt::MouseButton button, QPoint press, QPoint release)
    {
        return {mouse(Kind::Press, target, button, press),
                mouse(Kind::Release, target, button, release)};
    }

    Qt::Key anyKey()
    {
        static const Qt::Key keys[]
            = {Qt::Key_Enter, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
               Qt::Key_Down,  Qt::Key_Up,     Qt::Key_A,      Qt::Key_F4};
        return keys[m_random.bounded(quint32(std::size(keys)))];
    }

    // The 41 stacked frames count once, and the transport buttons twice, so that Play, Pause
    // and Stop are hit about as often as everything else together.
    QRect mainControl(const PlayerDriver &driver)
    {
        static const char *const names[]
            = {"imgMult(0)", "imgTralvik", "shpProgress", "lblLength", "imgPlay", "imgPause",
               "imgStop",    "imgPlay",    "imgPause",    "imgStop",   nullptr};
        const char *name = names[m_random.bounded(quint32(std::size(names)))];
        return name ? driver.control(QLatin1String(name))->geometry() : driver.window().rect();
    }

    QList<Event> mainInput(const Session &session)
    {
        const frmMain &window = session.window();
        const auto anyControl = [this, &session](const QWidget &) {
            return mainControl(session.driver());
        };
        const int roll = int(m_random.bounded(100));
        if (roll < 30 && session.running()) {
            // Runs of ticks, so the cartoon often plays long enough to reach its end.
            return QList<Event>(chance(85) ? between(1, 8) : between(20, 150), Event{});
        }
        if (roll < 55) {
            const QRect place = anyControl(window);
            return click(Target::Main, anyButton(), pointNear(place), pointNear(place));
        }
        if (roll < 65) {
            const QRect place = anyControl(window);
            QList<Event> drag{mouse(Kind::Press, Target::Main, anyButton(), pointNear(place))};
            for (int step = between(1, 4); step > 0; --step)
                drag << mouse(Kind::Move, Target::Main, Qt::NoButton,
                              pointNear(anyControl(window)));
            drag << mouse(Kind::Release, Target::Main, drag.first().button,
                          pointNear(anyControl(window)));
            return drag;
        }
        if (roll < 72)
            return {mouse(Kind::Press, Target::Main, anyButton(), pointNear(anyControl(window)))};
        if (roll < 79)
            return {mouse(Kind::Release, Target::Main, anyButton(), pointNear(anyControl(window)))};
        if (roll < 84)
            return {mouse(Kind::Move, Target::Main, Qt::NoButton, pointNear(anyControl(window)))};
        if (roll < 91) {
            // A right click on the picture, for the menu.
            const QPoint point(between(0, 223), between(0, 162));
            return click(Target::Main, Qt::RightButton, point, point);
        }
        return {{Kind::Key, Target::Main, Qt::NoButton, {}, anyKey()}};
    }

    QList<Event> menuInput(const Session &session)
    {
        QMenu *menu = session.menu();
        const QRect item = menu->actionGeometry(menu->actions().value(0));
        const int roll = int(m_random.bounded(100));
        if (roll < 50) {
            const QPoint point(item.left() + between(0, item.width() - 1),
                               item.top() + between(0, item.height() - 1));
            return click(Target::Menu, chance(80) ? Qt::LeftButton : anyButton(), point, point);
        }
        if (roll < 70)
            return click(Target::Menu, anyButton(), pointNear(menu->rect()),
                         pointNear(menu->rect()));
        if (roll < 80)
            return {mouse(Kind::Move, Target::Menu, Qt::NoButton, pointNear(item))};
        if (roll < 90)
            return {{Kind::Key, Target::Menu, Qt::NoButton, {}, anyKey()}};
        return mainInput(session);
    }

    QList<Event> aboutInput(const Session &session)
    {
        const frmAbout &dialog = *session.about();
        const int roll = int(m_random.bounded(100));
        if (roll < 15) {
            const QRect ok = PlayerDriver::okButton(dialog)->geometry();
            return click(Target::About, anyButton(), pointNear(ok), pointNear(ok));
        }
        if (roll < 40) {
            const QRect link
                = (chance(50) ? PlayerDriver::webLink(dialog) : PlayerDriver::mailLink(dialog))
                      ->geometry();
            return click(Target::About, anyButton(), pointNear(link), pointNear(link));
        }
        if (roll < 55) {
            const QRect place = anyControl(dialog);
            return click(Target::About, anyButton(), pointNear(place), pointNear(place));
        }
        if (roll < 62)
            return {mouse(Kind::Press, Target::About, anyButton(), pointNear(anyControl(dialog))),
                    mouse(Kind::Move, Target::About, Qt::NoButton, pointNear(anyControl(dialog)))};
        if (roll < 90)
            return {{Kind::Key, Target::About, Qt::NoButton, {}, anyKey()}};
        return {{Kind::Close, Target::About, Qt::NoButton, {}, Qt::Key_unknown}};
    }

    QRandomGenerator m_random;
};

// QTest warns of every event aimed outside its window; those are meant, so keep them quiet.
QtMessageHandler g_previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("occurs outside target window"))
        || message.contains(QLatin1String("does not support raise()"))
        || message.contains(QLatin1String("does not support grabbing"))
        || message.contains(QLatin1String("does not support activateWindow()")))
        return;
    g_previousHandler(type, context, message);
}

quint32 environmentNumber(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void randomInputKeepsThePlayerWhole_data();
    void randomInputKeepsThePlayerWhole();

private:
    struct Failure
    {
        qsizetype index = -1;
        QString fault;
    };

    // Runs the events on fresh windows; where and how it first goes wrong, if it does.
    Failure replay(const QList<Event> &events);
    QList<Event> shrink(QList<Event> events);

    UrlCatcher m_catcher;
};

void TestSoak::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(quietHandler);
}

void TestSoak::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

void TestSoak::init()
{
    m_catcher.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "handle");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "handle");
}

void TestSoak::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

TestSoak::Failure TestSoak::replay(const QList<Event> &events)
{
    Session session;
    if (QString error = session.setUpError(); !error.isEmpty())
        return {0, error};
    for (qsizetype i = 0; i < events.size(); ++i)
        if (QString fault = session.apply(events[i], m_catcher); !fault.isEmpty())
            return {i, fault};
    return {};
}

QList<Event> TestSoak::shrink(QList<Event> events)
{
    // Drop ever smaller runs of events while the fault still shows, within a time budget.
    QElapsedTimer budget;
    budget.start();
    for (qsizetype chunk = events.size() / 2; chunk >= 1 && budget.elapsed() < 120000;) {
        bool dropped = false;
        for (qsizetype start = 0; start < events.size() && budget.elapsed() < 120000;) {
            QList<Event> candidate = events;
            candidate.remove(start, qMin(chunk, events.size() - start));
            const Failure failure = replay(candidate);
            if (failure.index >= 0) {
                events = candidate.mid(0, failure.index + 1);
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (!dropped)
            chunk /= 2;
    }
    return events;
}

void TestSoak::randomInputKeepsThePlayerWhole_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    const int count = int(environmentNumber("KAVARDASHKA_SOAK_EVENTS", 10000));
    if (qEnvironmentVariableIsSet("KAVARDASHKA_SOAK_SEED")) {
        const quint32 seed = environmentNumber("KAVARDASHKA_SOAK_SEED", 1);
        QTest::addRow("seed %u", seed) << seed << count;
        return;
    }
    for (quint32 seed : {1U, 2U, 3U})
        QTest::addRow("seed %u", seed) << seed << count;
}

void TestSoak::randomInputKeepsThePlayerWhole()
{
    QFETCH(quint32, seed);
    QFETCH(int, count);

    QList<Event> events;
    events.reserve(count + 64);
    Failure failure;
    qsizetype links = 0;
    int ends = 0;
    int abouts = 0;
    int stops = 0;
    int pauses = 0;
    {
        Session session;
        QVERIFY2(session.setUpError().isEmpty(), qPrintable(session.setUpError()));
        Generator generator(seed);
        QPointer<frmAbout> lastAbout;
        while (events.size() < count && failure.index < 0) {
            for (const Event &event : generator.next(session)) {
                events << event;
                const int frameBefore = session.window().engine().frame();
                const std::int32_t tickBefore = session.window().engine().tickCount();
                const bool runningBefore = session.running();
                const QString fault = session.apply(event, m_catcher);
                if (!fault.isEmpty()) {
                    failure = {events.size() - 1, fault};
                    break;
                }
                if (session.window().engine().frame() == FrameSchedule::kLastFrame
                    && frameBefore != FrameSchedule::kLastFrame)
                    ++ends;
                if (tickBefore > 0 && session.window().engine().tickCount() == 0)
                    ++stops;
                if (runningBefore && !session.running() && tickBefore > 0
                    && session.window().engine().tickCount() == tickBefore)
                    ++pauses;
                if (frmAbout *about = session.about(); about && about != lastAbout) {
                    lastAbout = about;
                    ++abouts;
                }
            }
        }
        links = session.linkCount();
    }
    qInfo("soak: seed %u, %lld events: %d playbacks to the end, %d stops, %d pauses, "
          "%d About dialogs, %lld links",
          seed, static_cast<long long>(events.size()), ends, stops, pauses, abouts,
          static_cast<long long>(links));
    if (failure.index < 0)
        return;

    const QString fault = failure.fault;
    events = events.mid(0, failure.index + 1);
    QString report = QStringLiteral("seed %1, event %2 of the run: %3\n")
                         .arg(seed)
                         .arg(failure.index + 1)
                         .arg(fault);
    const Failure again = replay(events);
    if (again.index < 0) {
        report += QStringLiteral("(does not happen again on fresh windows)\n");
    } else {
        const QList<Event> shortest = shrink(events);
        const Failure last = replay(shortest);
        report += QStringLiteral("shortest sequence found, %1 events, ends in: %2\n")
                      .arg(shortest.size())
                      .arg(last.fault);
        // A run of ticks is one line, so the inputs between them stand out.
        for (qsizetype i = 0; i < shortest.size();) {
            qsizetype run = 1;
            while (shortest[i].kind == Kind::Tick && i + run < shortest.size()
                   && shortest[i + run].kind == Kind::Tick)
                ++run;
            const QString what
                = run > 1 ? QStringLiteral("%1 timer ticks").arg(run) : describe(shortest[i]);
            report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(what);
            i += run;
        }
    }
    QFAIL(qPrintable(report));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
