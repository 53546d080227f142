// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// The windows' frames as Windows itself reads them: the style bits of their native windows and
// what the edges answer to a hit test, which is what gives a resize cursor and the system
// menu's "Size". Windows only.
#include "PlayerDriver.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QTest>

#include <windows.h>

namespace {

constexpr int kWaitMs = 20000;

LONG_PTR styleOf(const QWidget &window)
{
    return GetWindowLongPtrW(reinterpret_cast<HWND>(window.winId()), GWL_STYLE);
}

// The hit test of points on the outer edges and corners of the window: none may be a sizing one.
QString sizingEdge(const QWidget &window)
{
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    RECT frame;
    GetWindowRect(handle, &frame);
    const int midX = (frame.left + frame.right) / 2;
    const int midY = (frame.top + frame.bottom) / 2;
    const POINT points[] = {{midX, frame.top},
                            {midX, frame.bottom - 1},
                            {frame.left, midY},
                            {frame.right - 1, midY},
                            {frame.left, frame.top},
                            {frame.right - 1, frame.bottom - 1},
                            {frame.left, frame.bottom - 1},
                            {frame.right - 1, frame.top}};
    for (const POINT &point : points) {
        const LRESULT hit = SendMessageW(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
        if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
            return QStringLiteral("(%1, %2) answers %3").arg(point.x).arg(point.y).arg(hit);
    }
    return {};
}

} // namespace

class TestWindowStyle : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowHasAFixedSingleBorder();
    void aboutDialogHasAFixedDialogBorder();
};

void TestWindowStyle::mainWindowHasAFixedSingleBorder()
{
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));
    const LONG_PTR style = styleOf(window);
    QVERIFY2(!(style & WS_THICKFRAME), "a resizing frame");
    QVERIFY2(!(style & WS_MAXIMIZEBOX), "a maximise button");
    QVERIFY(style & WS_MINIMIZEBOX);
    QCOMPARE(style & WS_CAPTION, LONG_PTR(WS_CAPTION));
    QVERIFY(style & WS_SYSMENU);
    const QString edge = sizingEdge(window);
    QVERIFY2(edge.isEmpty(), qPrintable(edge));
}

void TestWindowStyle::aboutDialogHasAFixedDialogBorder()
{
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));
    const PlayerDriver driver(window);
    frmAbout *about = driver.openAbout();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about, kWaitMs));
    const LONG_PTR style = styleOf(*about);
    QVERIFY2(!(style & WS_THICKFRAME), "a resizing frame");
    QVERIFY2(!(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)), "a minimise or maximise button");
    const QString edge = sizingEdge(*about);
    QVERIFY2(edge.isEmpty(), qPrintable(edge));
}

QTEST_MAIN(TestWindowStyle)
#include "tst_windowstyle.moc"
