// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// The About dialog under a real window manager (openbox, KWin or mutter on Xvfb), read from the
// X server as a task bar reads it: off the task bar, centred with its frame, and back on screen,
// raised and active whatever the window manager or another program did with it.
#include "PlayerDriver.h"
#include "PlayerTest.h"
#include "X11Probe.h"
#include "XdoTool.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Bounds the waits on the window manager: a machine busy with other builds can hold up a newly
// started openbox for seconds, but once it manages the player it answers within milliseconds,
// and a check that waits for what never comes fails after the shorter bound.
constexpr int kStartMs = 20000;
constexpr int kWaitMs = 5000;
// How often the program's own dialog is opened afresh to be looked at.
constexpr int kOpenings = 3;

} // namespace

class TestDesktop : public PlayerTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogStaysOffTheTaskbar();
    void dialogOpensCentredWithItsFrame();
    void programsDialogOpensCentred();
    void windowsKeepTheirSize_data();
    void windowsKeepTheirSize();
    void choosingTheItemBringsTheDialogBack_data();
    void choosingTheItemBringsTheDialogBack();

private:
    static X11Probe::Window idOf(const QWidget *widget)
    {
        return X11Probe::Window(widget->winId());
    }
    bool managed(const QWidget *widget) const;
    frmAbout *openAndSettle(QRect *asked = nullptr);
    QString backOnTop(const frmAbout *dialog, X11Probe::Window other) const;
    QString offCentre(X11Probe::Window dialog) const;

    X11Probe m_x;
    std::unique_ptr<QProcess> m_other;
};

void TestDesktop::init()
{
    QVERIFY2(m_x.connected(), "no X server: this suite runs under tests/support/on-xvfb --wm");
    if (!openPlayer({.ticks = Ticks::Free,
                     .timeoutMs = kStartMs,
                     .afterFailure = AfterFailure::SkipTheRest}))
        return;
    QVERIFY(QTest::qWaitFor([this] { return managed(m_window.get()); }, kStartMs));
}

void TestDesktop::cleanup()
{
    if (m_other) {
        m_other->kill();
        m_other->waitForFinished(kWaitMs);
        m_other.reset();
    }
    closePlayer();
}

// Mapped, framed and in the window manager's hands.
bool TestDesktop::managed(const QWidget *widget) const
{
    return m_x.wmState(idOf(widget)) == 1 && !m_x.frameGeometry(idOf(widget)).isEmpty();
}

// The dialog opened through the menu, once on screen, framed and active, with whatever Qt
// still had to tell the window manager about it sent; `asked` is where it asked to be put.
frmAbout *TestDesktop::openAndSettle(QRect *asked)
{
    frmAbout *dialog = m_driver->openAbout();
    if (!dialog)
        return nullptr;
    if (asked)
        *asked = dialog->geometry();
    const bool settled = QTest::qWaitFor(
        [&] {
            return dialog->windowHandle()->isExposed() && dialog->isActiveWindow()
                   && managed(dialog);
        },
        kWaitMs);
    QCoreApplication::processEvents();
    return settled ? dialog : nullptr;
}

// Empty when the dialog is on screen, restored, above `other` and active; else what is not.
QString TestDesktop::backOnTop(const frmAbout *dialog, X11Probe::Window other) const
{
    const X11Probe::Window id = idOf(dialog);
    const QStringList states = m_x.atomNames(id, "_NET_WM_STATE");
    const QList<quint32> stacking = m_x.values(m_x.root(), "_NET_CLIENT_LIST_STACKING");
    QStringList faults;
    if (m_x.wmState(id) != 1)
        faults << QStringLiteral("WM_STATE %1").arg(m_x.wmState(id));
    if (states.contains(QLatin1String("_NET_WM_STATE_HIDDEN")))
        faults << QStringLiteral("hidden");
    if (!states.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")))
        faults << QStringLiteral("on the task bar");
    if (m_x.values(m_x.root(), "_NET_ACTIVE_WINDOW").value(0) != id)
        faults << QStringLiteral("not active");
    if (other && stacking.indexOf(id) < stacking.indexOf(other))
        faults << QStringLiteral("below the other program's window");
    return faults.join(QLatin1String(", "));
}

void TestDesktop::dialogStaysOffTheTaskbar()
{
    frmAbout *dialog = openAndSettle();
    QVERIFY(dialog);

    const QStringList states = m_x.atomNames(idOf(dialog), "_NET_WM_STATE");
    QVERIFY2(states.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")),
             qPrintable(states.join(QLatin1Char(' '))));
    QCOMPARE(m_x.values(idOf(dialog), "WM_TRANSIENT_FOR"), QList<quint32>{idOf(m_window.get())});
    QVERIFY(!m_x.atomNames(idOf(m_window.get()), "_NET_WM_STATE")
                 .contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
}

// Empty when the dialog's frame is centred in the work area to the pixel; else where it is.
QString TestDesktop::offCentre(X11Probe::Window dialog) const
{
    const QRect frame = m_x.frameGeometry(dialog);
    const QRect area = m_x.workArea();
    const int left = frame.left() - area.left();
    const int right = area.right() - frame.right();
    const int top = frame.top() - area.top();
    const int bottom = area.bottom() - frame.bottom();
    if (!frame.isEmpty() && qAbs(left - right) <= 1 && qAbs(top - bottom) <= 1)
        return {};
    return QStringLiteral("frame %1,%2 %3x%4; margins left %5 right %6 top %7 bottom %8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(left)
        .arg(right)
        .arg(top)
        .arg(bottom);
}

void TestDesktop::dialogOpensCentredWithItsFrame()
{
    QRect asked;
    frmAbout *dialog = openAndSettle(&asked);
    QVERIFY(dialog);

    const QString fault = offCentre(idOf(dialog));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // It has the place it asked for: the program did not move it once the frame was known.
    QCOMPARE(m_x.clientGeometry(idOf(dialog)), asked);
}

// The program itself, opened from the keyboard as a person would: KWin sets the dialog's frame
// extents only after it is on screen, which a dialog opened inside this suite does not meet.
void TestDesktop::programsDialogOpensCentred()
{
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    m_other = std::make_unique<QProcess>();
    m_other->setProcessEnvironment(environment);
    m_other->start(QString::fromUtf8(KAVARDASHKA_PROGRAM), {});
    QVERIFY2(m_other->waitForStarted(kWaitMs), qPrintable(m_other->errorString()));
    const auto clients = [this] {
        QList<X11Probe::Window> found;
        for (quint32 window : m_x.values(m_x.root(), "_NET_CLIENT_LIST")) {
            if (m_x.values(window, "_NET_WM_PID").value(0) == quint32(m_other->processId()))
                found << window;
        }
        return found;
    };
    const auto key = [](const QStringList &keys) {
        const XdoTool::Result typed
            = XdoTool::run(QStringList{QStringLiteral("key")} + keys, kWaitMs);
        return typed.worked;
    };
    const auto menuShown = [this] {
        const XdoTool::Result shown
            = XdoTool::run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--pid"), QString::number(m_other->processId())},
                           kWaitMs);
        return shown.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() == 2;
    };
    // Whether KWin has set the extents by the dialog's first expose is a matter of timing: each
    // opening, a dialog built afresh, is another chance for it to come late.
    for (int opening = 1; opening <= kOpenings; ++opening) {
        X11Probe::Window player = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                player = clients().value(0);
                return clients().size() == 1
                       && m_x.values(m_x.root(), "_NET_ACTIVE_WINDOW").value(0) == player;
            },
            kStartMs));
        // The menu, mapped beside the player, takes the keyboard once it is up.
        QVERIFY(key({QStringLiteral("Menu")}));
        QVERIFY(QTest::qWaitFor(menuShown, kWaitMs));
        QVERIFY(key({QStringLiteral("Down"), QStringLiteral("Return")}));
        QVERIFY(QTest::qWaitFor([&] { return clients().size() == 2; }, kWaitMs));
        const X11Probe::Window dialog = clients().value(1);
        QString fault;
        const bool centred = QTest::qWaitFor(
            [&] {
                fault = offCentre(dialog);
                return m_x.wmState(dialog) == 1 && fault.isEmpty();
            },
            kWaitMs);
        QVERIFY2(centred, qPrintable(QStringLiteral("opening %1: %2").arg(opening).arg(fault)));
        // Enter is OK, which closes it, once the dialog has the keyboard; the player is asked for
        // again as a task bar asks, since mutter need not hand it the focus back.
        QVERIFY(QTest::qWaitFor(
            [&] { return m_x.values(m_x.root(), "_NET_ACTIVE_WINDOW").value(0) == dialog; },
            kWaitMs));
        QVERIFY(key({QStringLiteral("Return")}));
        QVERIFY(QTest::qWaitFor([&] { return clients().size() == 1; }, kWaitMs));
        QVERIFY(XdoTool::run({QStringLiteral("windowactivate"), QString::number(player)}, kWaitMs)
                    .worked);
    }
}

void TestDesktop::windowsKeepTheirSize_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<QSize>("client");
    QTest::newRow("player") << false << QSize(224, 259);
    QTest::newRow("About") << true << QSize(426, 467);
}

// Neither window can be resized: the window manager offers no resize or maximise for either, and
// holds each at its size when another program asks for more.
void TestDesktop::windowsKeepTheirSize()
{
    QFETCH(bool, about);
    QFETCH(QSize, client);
    const QWidget *window = m_window.get();
    if (about) {
        window = openAndSettle();
        QVERIFY(window);
    }
    const X11Probe::Window id = idOf(window);
    const QStringList actions = m_x.atomNames(id, "_NET_WM_ALLOWED_ACTIONS");
    for (const char *action :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        QVERIFY2(!actions.contains(QLatin1String(action)), action);

    const XdoTool::Result asked = XdoTool::run({QStringLiteral("windowsize"), QString::number(id),
                                                QStringLiteral("600"), QStringLiteral("500")},
                                               kWaitMs);
    QVERIFY2(asked.worked, qPrintable(asked.error));
    // Nothing to wait for where it is held: a bounded look that ends early on a change.
    (void)QTest::qWaitFor([&] { return m_x.clientGeometry(id).size() != client; }, 500);
    QCOMPARE(m_x.clientGeometry(id).size(), client);
    QCOMPARE(window->size(), client);
}

void TestDesktop::choosingTheItemBringsTheDialogBack_data()
{
    QTest::addColumn<QString>("leftAs");
    QTest::newRow("minimised by the window manager") << "minimised";
    QTest::newRow("withdrawn from the screen") << "withdrawn";
    QTest::newRow("behind another program's window") << "covered";
}

void TestDesktop::choosingTheItemBringsTheDialogBack()
{
    QFETCH(QString, leftAs);
    const QPointer<frmAbout> dialog = openAndSettle();
    QVERIFY(dialog);
    const X11Probe::Window id = idOf(dialog);

    X11Probe::Window other = 0;
    if (leftAs == QLatin1String("minimised")) {
        // mutter gives a dialog with an owner no minimise: it goes with its owner.
        if (!m_x.atomNames(id, "_NET_WM_ALLOWED_ACTIONS")
                 .contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")))
            QSKIP("the window manager lets no one minimise the dialog");
        m_x.iconify(id);
        QVERIFY(QTest::qWaitFor([&] { return dialog->isMinimized() && m_x.wmState(id) == 3; },
                                kWaitMs));
    } else if (leftAs == QLatin1String("withdrawn")) {
        m_x.unmap(id);
        QVERIFY(QTest::qWaitFor(
            [&] { return !dialog->windowHandle()->isExposed() && m_x.wmState(id) != 1; }, kWaitMs));
    } else {
        const QRect frame = m_x.frameGeometry(id);
        m_other = std::make_unique<QProcess>();
        m_other->start(QStringLiteral("xmessage"), {QStringLiteral("-geometry"),
                                                    QStringLiteral("%1x%2+%3+%4")
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(frame.x())
                                                        .arg(frame.y()),
                                                    QStringLiteral("another program")});
        QVERIFY2(m_other->waitForStarted(kWaitMs), "xmessage: bash tools/setup --tests");
        QVERIFY(QTest::qWaitFor(
            [&] {
                other = m_x.clientNamed(QStringLiteral("xmessage"));
                const QList<quint32> stacking = m_x.values(m_x.root(), "_NET_CLIENT_LIST_STACKING");
                return other && m_x.values(m_x.root(), "_NET_ACTIVE_WINDOW").value(0) == other
                       && stacking.indexOf(other) > stacking.indexOf(id);
            },
            kWaitMs));
    }

    QCOMPARE(m_driver->openAbout(), dialog.data());
    QString fault;
    const bool back = QTest::qWaitFor(
        [&] {
            fault = backOnTop(dialog, other);
            return fault.isEmpty();
        },
        kWaitMs);
    QVERIFY2(back, qPrintable(fault));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
