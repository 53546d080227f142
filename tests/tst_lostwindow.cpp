// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// The program itself, started as a user would on an X server of its own, never waits on with
// nothing on screen: a scale factor that cannot work is dropped with one line, and a main
// window that another client destroys, or that is never shown, ends it with one line and a
// non-zero exit code.
#include "XdoTool.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <memory>

namespace {

// Only a program that never ends or never shows its window is waited for this long.
constexpr int kBoundMs = 30000;
const QString kSize1 = QStringLiteral("224x259");

// Runs xdotool within the bound; its output, and whether it worked.
QString xdotool(const QStringList &arguments, bool *worked = nullptr)
{
    const XdoTool::Result result = XdoTool::run(arguments, kBoundMs);
    if (worked)
        *worked = result.worked;
    return result.output;
}

// Holds the X server's redirection of window mapping, as a window manager does, and never maps
// what it is asked to: a desktop on which no window of the program appears. Asked to, it
// marks each window it is asked to map as minimised instead, as a window manager does for a
// program a session starts iconic.
class SilentWindowManager
{
public:
    explicit SilentWindowManager(bool iconic)
        : m_connection(xcb_connect(nullptr, nullptr), &xcb_disconnect),
          m_iconic(iconic)
    {
        xcb_connection_t *connection = m_connection.get();
        if (xcb_connection_has_error(connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, screen->root,
                                                             XCB_CW_EVENT_MASK, &mask));
        m_holding = error == nullptr;
        free(error);
        const char name[] = "WM_STATE";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (atom)
            m_wmState = atom->atom;
        free(atom);
    }

    bool holding() const { return m_holding; }

    // Answers what has come in since the last call.
    void serve()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get())) {
            if ((event->response_type & ~0x80) == XCB_MAP_REQUEST && m_iconic) {
                const auto *request = reinterpret_cast<xcb_map_request_event_t *>(event);
                constexpr uint32_t kIconicState = 3;
                const uint32_t state[] = {kIconicState, XCB_NONE};
                xcb_change_property(m_connection.get(), XCB_PROP_MODE_REPLACE, request->window,
                                    m_wmState, m_wmState, 32, 2, state);
                xcb_flush(m_connection.get());
            }
            free(event);
        }
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    bool m_iconic = false;
    bool m_holding = false;
    xcb_atom_t m_wmState = XCB_NONE;
};

} // namespace

class TestLostWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scaleFactor_data();
    void scaleFactor();
    void destroyedWindowEndsTheProgram();
    void windowNeverShown_data();
    void windowNeverShown();

private:
    void start(const QString &scaleFactor = {});
    // The program's one visible window, once it is there; empty if it never comes.
    QString visibleWindow();
    // The program's end within the bound; false if it is still running.
    bool ended();
    QStringList errorLines();

    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<QProcess> m_program;
};

void TestLostWindow::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    m_program = std::make_unique<QProcess>();
}

void TestLostWindow::cleanup()
{
    if (m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished();
    }
    m_program.reset();
    m_runtime.reset();
}

void TestLostWindow::start(const QString &scaleFactor)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The runtime folder Qt would otherwise warn about, so that stderr holds only our lines.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    // In the sanitizer build: leaks still print, the list of suppressions used does not.
    if (environment.contains(QStringLiteral("LSAN_OPTIONS")))
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           environment.value(QStringLiteral("LSAN_OPTIONS"))
                               + QStringLiteral(":print_suppressions=0"));
    if (!scaleFactor.isNull())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    m_program->setProcessEnvironment(environment);
    m_program->start(QStringLiteral(KAVARDASHKA_PROGRAM), {});
    QVERIFY2(m_program->waitForStarted(), qPrintable(m_program->errorString()));
}

QString TestLostWindow::visibleWindow()
{
    // --sync waits for the window, but a search that meets a window going away (another
    // case's, or the program's own first one) ends with an X error and nothing found: it is
    // asked again within the bound.
    QElapsedTimer clock;
    clock.start();
    QString window;
    while (window.isEmpty() && !clock.hasExpired(kBoundMs)) {
        window = xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                          QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                          QString::number(m_program->processId())})
                     .section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty())
            QTest::qWait(100);
    }
    return window;
}

bool TestLostWindow::ended()
{
    return m_program->waitForFinished(kBoundMs);
}

QStringList TestLostWindow::errorLines()
{
    return QString::fromLocal8Bit(m_program->readAllStandardError())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestLostWindow::scaleFactor_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("reported");

    QTest::newRow("0") << "0" << kSize1 << true;
    QTest::newRow("nan") << "nan" << kSize1 << true;
    QTest::newRow("inf") << "inf" << kSize1 << true;
    QTest::newRow("1e9") << "1e9" << kSize1 << true;
    QTest::newRow("-1") << "-1" << kSize1 << true;
    QTest::newRow("not a number") << "large" << kSize1 << true;
    QTest::newRow("2 works") << "2"
                             << "448x518" << false;
    QTest::newRow("0.5 works") << "0.5"
                               << "112x130" << false;
}

void TestLostWindow::scaleFactor()
{
    QFETCH(QString, value);
    QFETCH(QString, size);
    QFETCH(bool, reported);

    start(value);
    const QString window = visibleWindow();
    QVERIFY2(!window.isEmpty(), "no window was shown");
    const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), window});
    QVERIFY2(geometry.contains(QStringLiteral("Geometry: ") + size), qPrintable(geometry));

    m_program->terminate();
    QVERIFY(ended());
    const QStringList lines = errorLines();
    if (reported) {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(
            lines.first().startsWith(QStringLiteral("kavardashka: QT_SCALE_FACTOR=%1 ").arg(value)),
            qPrintable(lines.first()));
        QVERIFY2(lines.first().endsWith(QLatin1String("starting at scale 1")),
                 qPrintable(lines.first()));
    } else {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    }
}

void TestLostWindow::destroyedWindowEndsTheProgram()
{
    start();
    const QString window = visibleWindow();
    QVERIFY2(!window.isEmpty(), "no window was shown");
    // Another X client destroys the window outright, as `xdotool windowclose` does.
    bool closed = false;
    xdotool({QStringLiteral("windowclose"), window}, &closed);
    QVERIFY(closed);

    QVERIFY2(ended(), "still running without its window");
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QVERIFY(m_program->exitCode() != 0);
    const QStringList lines = errorLines();
    QCOMPARE(lines, QStringList{QStringLiteral("kavardashka: the main window was destroyed by "
                                               "another program; ending")});
}

void TestLostWindow::windowNeverShown_data()
{
    QTest::addColumn<bool>("iconic");
    QTest::newRow("nothing maps it") << false;
    // Not lost: the desktop has the window and the user can bring it back.
    QTest::newRow("kept minimised") << true;
}

void TestLostWindow::windowNeverShown()
{
    QFETCH(bool, iconic);
    // The case before let its manager go, but the X server hands the redirection on only once
    // it has read that connection's end, which can come after a new manager's request: a new
    // connection asks again until it holds, within the bound.
    auto manager = std::make_unique<SilentWindowManager>(iconic);
    QElapsedTimer asking;
    asking.start();
    while (!manager->holding() && !asking.hasExpired(kBoundMs)) {
        QTest::qWait(100);
        manager = std::make_unique<SilentWindowManager>(iconic);
    }
    QVERIFY2(manager->holding(), "another window manager holds the X server");
    start();

    // The program gives its window 10 s; a few more, and then it has either ended or not.
    QElapsedTimer clock;
    clock.start();
    const qint64 bound = iconic ? 13000 : kBoundMs;
    while (m_program->state() != QProcess::NotRunning && clock.elapsed() < bound) {
        manager->serve();
        m_program->waitForFinished(50);
    }
    if (iconic) {
        QVERIFY2(m_program->state() != QProcess::NotRunning, "ended with its window minimised");
        QCOMPARE(errorLines(), QStringList());
        return;
    }
    QVERIFY2(m_program->state() == QProcess::NotRunning, "still running, its window never shown");
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QVERIFY(m_program->exitCode() != 0);
    QCOMPARE(errorLines(), QStringList{QStringLiteral("kavardashka: the main window was never "
                                                      "shown on the screen; ending")});
}

QTEST_GUILESS_MAIN(TestLostWindow)
#include "tst_lostwindow.moc"
