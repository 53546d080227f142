// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Random input for the real windows: thousands of presses, releases, moves, keys, menu picks,
// dialog closes and timer ticks. After every one the player must show what a model of it says,
// and a run must have played, paused and stopped enough for that to mean something. The model
// is the tests' own: their timetable, this file's arithmetic for the label and the bar and its
// rule for which release presses which button. The program is only ever looked at.
//
// CI runs a few fixed seeds, offscreen. A longer run, from the build folder:
//   QT_QPA_PLATFORM=offscreen KAVARDASHKA_SOAK_SEED=7 KAVARDASHKA_SOAK_EVENTS=200000 tests/tst_soak
#include "AuthorLinks.h"
#include "ClickLabel.h"
#include "FrameSchedule.h"
#include "PictureBox.h"
#include "PlaybackEngine.h"
#include "PlayerDriver.h"
#include "ProgressShape.h"
#include "QuietMessages.h"
#include "TickGate.h"
#include "Timetable.h"
#include "UrlCatcher.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

// The player as it must behave, worked out from the inputs alone.
class PlayerModel
{
public:
    enum class Command { None, Play, Pause, Stop };

    // What the player shows, and the count of ticks behind it.
    struct State
    {
        int tick = 0;
        bool running = false;
        QString label = Timetable::label(QStringLiteral("00:00"));
        float bar = 15.0F; // one pixel, until the first tick or Stop

        bool operator==(const State &) const = default;
        int frame() const { return Timetable::frameAt(tick); }
        QString describe() const
        {
            return QStringLiteral("tick %1, frame %2, %3, label %4, bar %5 twips")
                .arg(tick)
                .arg(frame())
                .arg(running ? "running" : "stopped", label)
                .arg(bar);
        }
    };

    static constexpr int kLastFrame = Timetable::kLastFrame;

    static State after(State state, Command command)
    {
        switch (command) {
        case Command::None:
            break;
        case Command::Play:
            // At the end, Play starts over.
            if (state.frame() == kLastFrame)
                state = after(state, Command::Stop);
            state.running = true;
            break;
        case Command::Pause:
            state.running = false;
            break;
        case Command::Stop:
            // The label keeps the time of the last tick.
            state.running = false;
            state.tick = 0;
            state.bar = 0.0F;
            break;
        }
        return state;
    }

    static State afterTick(State state)
    {
        if (!state.running)
            return state;
        ++state.tick;
        // Halves round to the even second (nearbyint's default).
        const int seconds = int(std::nearbyint(state.tick / double(Timetable::kTicksPerSecond)));
        state.label = Timetable::label(QString::asprintf("00:%02d", seconds));
        state.bar = float(state.tick * double(Timetable::kFullTwips) / Timetable::kTotalTicks);
        if (state.frame() == kLastFrame)
            state.running = false;
        return state;
    }
};

using Command = PlayerModel::Command;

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

// A fresh main window that takes the soak's events and is checked against the model after each.
class CheckedPlayer
{
public:
    CheckedPlayer()
    {
        m_window->show();
        m_exposed = QTest::qWaitForWindowExposed(m_window.get());
        for (int frame = 0; frame < FrameSchedule::kFrameCount; ++frame)
            m_frames << m_driver.frame(frame);
    }

    ~CheckedPlayer()
    {
        // QTest remembers held buttons across windows; let go so the next session starts clean.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QTestPrivate::qtestMouseButtons.testFlag(button))
                QTest::mouseRelease(m_window->windowHandle(), button, {}, QPoint(-50, -50));
        m_gate.reset();
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CheckedPlayer(const CheckedPlayer &) = delete;
    CheckedPlayer &operator=(const CheckedPlayer &) = delete;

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

    // What the run has done, as the model saw it.
    struct Tally
    {
        int ends = 0;
        int starts = 0; // from the Play button
        int stops = 0;
        int pauses = 0;
        int exact = 0; // commands the model named before the input was sent
        int open = 0; // inputs where Qt decides and any outcome was let pass
    };
    const Tally &tally() const { return m_tally; }

    // Carries out the event if its window is there, then checks everything; the fault, or empty.
    QString apply(const Event &event, const UrlCatcher &catcher)
    {
        const bool aboutBefore = about() != nullptr;
        const qsizetype urlsBefore = catcher.urls().size();

        QWindow *target = windowOf(event.target);
        const QList<Command> allowed = event.kind == Kind::Tick || !target
                                           ? QList<Command>{Command::None}
                                           : commandsFor(event, *target);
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
        if (QString fault = follow(event, allowed); !fault.isEmpty())
            return fault;
        return check();
    }

private:
    static Command commandOf(const PlayerDriver &driver, const PictureBox *button)
    {
        if (!button)
            return Command::None;
        if (button == driver.play())
            return Command::Play;
        if (button == driver.pause())
            return Command::Pause;
        return button == driver.stop() ? Command::Stop : Command::None;
    }

    // The commands the event may carry out, worked out before it is delivered. A transport
    // button is pressed by the first press on it and carries out its command on the release of
    // the last button held, if that lands no further right or down than its 510 twips. Where
    // Qt itself decides (a press that closes the menu, which it may pass on; presses that
    // start in one window and go on in another) any command may follow, and the model goes on
    // from whichever the player took.
    QList<Command> commandsFor(const Event &event, const QWindow &window)
    {
        const QList<Command> any{Command::None, Command::Play, Command::Pause, Command::Stop};
        const bool popupOpen = menuOpen();
        switch (event.kind) {
        case Kind::Press:
            if (m_held.testFlag(event.button)) {
                // A press of a button held already, which only a test can send.
                m_pressCertain = false;
            } else if (m_held == Qt::NoButton) {
                m_pressWindow = event.target;
                m_pressWidget = nullptr;
                if (event.target == Target::Main) {
                    QWidget *hit = m_window->childAt(event.point);
                    m_pressWidget = hit ? hit : m_window.get();
                }
                m_pressCertain = !popupOpen;
            } else if (popupOpen || event.target != m_pressWindow || !m_pressWidget
                       || !m_pressWidget->isVisible()) {
                // Qt sends a further press to the widget of the first; where that is gone or
                // in another window, it decides afresh.
                m_pressCertain = false;
            }
            m_held |= event.button;
            return {Command::None};
        case Kind::Release: {
            if (!m_held.testFlag(event.button)) {
                // A release of a button not held, which only a test can send.
                m_pressCertain = false;
                return m_held == Qt::NoButton ? any : QList<Command>{Command::None};
            }
            m_held &= ~event.button;
            if (popupOpen)
                m_pressCertain = false;
            if (m_held != Qt::NoButton)
                return {Command::None};
            if (!m_pressCertain)
                return any;
            auto *pressed = qobject_cast<PictureBox *>(m_pressWidget.data());
            const Command command = commandOf(m_driver, pressed);
            if (command == Command::None)
                return {Command::None};
            // Where the release lands, from the pressed button's corner, through the screen.
            const QPoint local = pressed->mapFromGlobal(window.mapToGlobal(event.point));
            constexpr int kTwipsPerPixel = 15;
            constexpr int kButtonTwips = 510;
            if (local.x() * kTwipsPerPixel <= kButtonTwips
                && local.y() * kTwipsPerPixel <= kButtonTwips)
                return {command};
            return {Command::None};
        }
        case Kind::Key: {
            // With the menu open, the menu has the keys. A transport button that Tab gave the
            // focus takes Space, Enter and Return as its press; elsewhere Space plays and
            // pauses by turns.
            if (event.target != Target::Main || popupOpen)
                return {Command::None};
            const bool pressKey = event.key == Qt::Key_Space || event.key == Qt::Key_Enter
                                  || event.key == Qt::Key_Return;
            const Command focused
                = commandOf(m_driver, qobject_cast<const PictureBox *>(m_window->focusWidget()));
            if (pressKey && focused != Command::None)
                return {focused};
            if (event.key == Qt::Key_Space && m_window->focusWidget() != m_driver.banner())
                return {m_model.running ? Command::Pause : Command::Play};
            return {Command::None};
        }
        case Kind::Move:
        case Kind::Close:
        case Kind::Tick:
            break;
        }
        return {Command::None};
    }

    PlayerModel::State observed() const
    {
        PlayerModel::State state;
        state.tick = m_window->engine().tickCount();
        state.running = m_timer->isActive();
        state.label = m_label->text();
        state.bar = m_bar->widthTwips();
        return state;
    }

    // Moves the model on by the event and compares; the fault, or empty.
    QString follow(const Event &event, const QList<Command> &allowed)
    {
        const PlayerModel::State now = observed();
        QList<int> shown;
        for (int i = 0; i < m_frames.size(); ++i)
            if (!m_frames[i]->isHidden())
                shown << i;

        QList<std::pair<Command, PlayerModel::State>> expected;
        if (event.kind == Kind::Tick)
            expected << std::pair{Command::None, PlayerModel::afterTick(m_model)};
        else
            for (Command command : allowed)
                expected << std::pair{command, PlayerModel::after(m_model, command)};
        if (allowed.size() > 1)
            ++m_tally.open;
        else if (allowed.first() != Command::None)
            ++m_tally.exact;
        for (const auto &[command, state] : expected) {
            if (state != now || shown != QList<int>{state.frame()})
                continue;
            if (event.kind == Kind::Tick && state.tick == Timetable::kTotalTicks
                && m_model.tick != Timetable::kTotalTicks)
                ++m_tally.ends;
            if (command == Command::Play && !m_model.running && event.kind == Kind::Release)
                ++m_tally.starts;
            if (command == Command::Stop && m_model.tick > 0)
                ++m_tally.stops;
            if (command == Command::Pause && m_model.running)
                ++m_tally.pauses;
            m_model = state;
            return {};
        }
        QStringList frames;
        for (int i : shown)
            frames << QString::number(i);
        return QStringLiteral("expected %1; the player shows %2 with frames [%3] on screen")
            .arg(expected.first().second.describe(), now.describe(),
                 frames.join(QLatin1String(", ")));
    }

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

    // What the model does not cover: the timer's period, the dialogs and stray windows.
    QString check()
    {
        if (m_timer->isActive() && m_timer->interval() != Timetable::kTickMs)
            return QStringLiteral("the timer runs at %1 ms").arg(m_timer->interval());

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
    PlayerModel::State m_model;
    Qt::MouseButtons m_held;
    Target m_pressWindow = Target::Main;
    QPointer<QWidget> m_pressWidget;
    bool m_pressCertain = true;
    Tally m_tally;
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

    QList<Event> next(const CheckedPlayer &session)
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

    // The stacked frames count once, and the transport buttons twice, so that Play, Pause
    // and Stop are hit about as often as everything else together.
    QRect mainControl(const PlayerDriver &driver)
    {
        static const char *const names[]
            = {"imgMult(0)", "imgTralvik", "shpProgress", "lblLength", "imgPlay", "imgPause",
               "imgStop",    "imgPlay",    "imgPause",    "imgStop",   nullptr};
        const char *name = names[m_random.bounded(quint32(std::size(names)))];
        return name ? driver.control(QLatin1String(name))->geometry() : driver.window().rect();
    }

    QList<Event> mainInput(const CheckedPlayer &session)
    {
        const frmMain &window = session.window();
        const auto anyControl = [this, &session](const QWidget &) {
            return mainControl(session.driver());
        };
        const int roll = int(m_random.bounded(100));
        if (roll < 30 && session.running()) {
            // Runs of ticks, so the cartoon often plays long enough to reach its end (which a
            // focused button's Space or Enter may cut short).
            return QList<Event>(chance(80) ? between(1, 8) : between(20, 150), Event{});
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

    QList<Event> menuInput(const CheckedPlayer &session)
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

    QList<Event> aboutInput(const CheckedPlayer &session)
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
    std::unique_ptr<QuietMessages> m_quiet;
    // Time the shrinking of failed runs may take, for all seeds together.
    qint64 m_shrinkMsLeft = 10000;
};

void TestSoak::initTestCase()
{
    // QTest warns of every event aimed outside its window; those are meant, so keep them quiet.
    m_quiet = std::make_unique<QuietMessages>(QuietMessages::offscreenNoise()
                                              << QStringLiteral("occurs outside target window"));
}

void TestSoak::cleanupTestCase()
{
    m_quiet.reset();
}

void TestSoak::init()
{
    m_catcher.clear();
}

TestSoak::Failure TestSoak::replay(const QList<Event> &events)
{
    CheckedPlayer session;
    if (QString error = session.setUpError(); !error.isEmpty())
        return {0, error};
    for (qsizetype i = 0; i < events.size(); ++i)
        if (QString fault = session.apply(events[i], m_catcher); !fault.isEmpty())
            return {i, fault};
    return {};
}

QList<Event> TestSoak::shrink(QList<Event> events)
{
    // Drop ever smaller runs of events while the fault still shows, within what is left of the
    // suite's budget: a broken build reports in seconds, with the shortest sequence found so far.
    QElapsedTimer clock;
    clock.start();
    const auto left = [&] {
        return m_shrinkMsLeft - clock.elapsed() > 0;
    };
    for (qsizetype chunk = events.size() / 2; chunk >= 1 && left();) {
        bool dropped = false;
        for (qsizetype start = 0; start < events.size() && left();) {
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
    m_shrinkMsLeft -= clock.elapsed();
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
    int abouts = 0;
    CheckedPlayer::Tally tally;
    {
        CheckedPlayer session;
        QVERIFY2(session.setUpError().isEmpty(), qPrintable(session.setUpError()));
        Generator generator(seed);
        QPointer<frmAbout> lastAbout;
        while (events.size() < count && failure.index < 0) {
            for (const Event &event : generator.next(session)) {
                events << event;
                const QString fault = session.apply(event, m_catcher);
                if (!fault.isEmpty()) {
                    failure = {events.size() - 1, fault};
                    break;
                }
                if (frmAbout *about = session.about(); about && about != lastAbout) {
                    lastAbout = about;
                    ++abouts;
                }
            }
        }
        links = session.linkCount();
        tally = session.tally();
    }
    qInfo("soak: seed %u, %lld events: %d starts from Play, %d playbacks to the end, %d stops, "
          "%d pauses, %d About dialogs, %lld links; %d commands checked exactly, %d inputs "
          "left to Qt",
          seed, static_cast<long long>(events.size()), tally.starts, tally.ends, tally.stops,
          tally.pauses, abouts, static_cast<long long>(links), tally.exact, tally.open);
    if (failure.index < 0) {
        // A run that never got the player going proves nothing: what each 10,000 events must
        // at least have done, about half of what the seeds here do.
        const double per10k = double(events.size()) / 10000;
        const auto atLeast = [per10k](int floor) {
            return int(floor * per10k);
        };
        QVERIFY2(tally.starts >= atLeast(20), "too few starts from the Play button");
        QVERIFY2(tally.ends >= atLeast(1), "too few playbacks to the end");
        QVERIFY2(tally.stops >= atLeast(15), "too few stops");
        QVERIFY2(tally.pauses >= atLeast(8), "too few pauses");
        QVERIFY2(abouts >= atLeast(25), "too few About dialogs");
        QVERIFY2(links >= atLeast(10), "too few links");
        return;
    }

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
        const bool mayShrink = m_shrinkMsLeft > 0;
        const QList<Event> shortest = mayShrink ? shrink(events) : events;
        const Failure last = replay(shortest);
        report += (mayShrink ? QStringLiteral("shortest sequence found, %1 events, ends in: %2\n")
                             : QStringLiteral("not shortened, the time for that being spent: %1 "
                                              "events, ending in: %2\n"))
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
