// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AuthorLinks.h"
#include "ClickLabel.h"
#include "ExpectedTips.h"
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "PlayerTest.h"
#include "UrlCatcher.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <memory>

class TestAbout : public PlayerTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuOpensOnRightReleaseOnly_data();
    void menuOpensOnRightReleaseOnly();
    void choosingTheItemTwiceShowsOneDialog();
    void dialogSitsAndReadsAsLaidOut();
    void keysAndButtonsThatClose_data();
    void keysAndButtonsThatClose();
    void linksHandOverExactlyTheirTargets_data();
    void linksHandOverExactlyTheirTargets();
    void linkActsOnALeftReleaseOnIt_data();
    void linkActsOnALeftReleaseOnIt();
    void hoveringShowsEachTip_data();
    void hoveringShowsEachTip();
    void closingTheMainWindowTakesTheDialog();

private:
    QMenu *menu() const { return m_driver->menu(); }
    QTimer *timer() const { return m_driver->timer(); }
    QList<frmAbout *> dialogs() const { return m_driver->dialogs(); }
    frmAbout *openAbout() const { return m_driver->openAbout(); }
    void play();

    UrlCatcher m_catcher;
};

void TestAbout::init()
{
    if (!openPlayer({.ticks = Ticks::Free}))
        return;
    m_catcher.clear();
}

void TestAbout::cleanup()
{
    closePlayer();
}

void TestAbout::play()
{
    m_driver->click(m_driver->play());
    QVERIFY(timer()->isActive());
}

void TestAbout::menuOpensOnRightReleaseOnly_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right button opens it") << Qt::RightButton << true;
    QTest::newRow("left button does nothing") << Qt::LeftButton << false;
    QTest::newRow("middle button does nothing") << Qt::MiddleButton << false;
}

void TestAbout::menuOpensOnRightReleaseOnly()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, opens);
    play();

    const QPoint where(100, 80);
    QWindow *window = m_window->windowHandle();
    QTest::mousePress(window, mouseButton, {}, where);
    QVERIFY(!menu()->isVisible());
    QTest::mouseRelease(window, mouseButton, {}, where);
    QCOMPARE(menu()->isVisible(), opens);
    QVERIFY(timer()->isActive());
    if (!opens)
        return;

    QCOMPARE(menu()->title(), QStringLiteral("popup"));
    QCOMPARE(menu()->pos(), m_window->mapToGlobal(where));
    const QList<QAction *> items = menu()->actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->text(), QStringLiteral("&О Мульте"));
    QVERIFY(!menu()->defaultAction());

    // Only the left button chooses the item.
    const QPoint item = menu()->actionGeometry(items.first()).center();
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(menu(), other, {}, item);
        QVERIFY(dialogs().isEmpty());
    }
}

void TestAbout::choosingTheItemTwiceShowsOneDialog()
{
    play();
    QPointer<frmAbout> first = openAbout();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(!first->isModal());
    QCOMPARE(first->parentWidget(), m_window.get());

    QPointer<frmAbout> second = openAbout();
    QCOMPARE(second, first);
    QCOMPARE(dialogs().size(), 1);

    // Playback goes on behind it, and the main window still takes clicks.
    QVERIFY(timer()->isActive());
    const std::int32_t tick = m_window->engine().tickCount();
    QTRY_VERIFY(m_window->engine().tickCount() > tick);
}

void TestAbout::dialogSitsAndReadsAsLaidOut()
{
    frmAbout *about = openAbout();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QStringLiteral("О мульте \"Кавардашка\""));
    QCOMPARE(about->size(), QSize(426, 467));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(
        !(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QPoint screenCentre = about->screen()->availableGeometry().center();
    QVERIFY((about->frameGeometry().center() - screenCentre).manhattanLength() <= 40);

    struct Expected
    {
        const char *name;
        QRect geometry;
        QString text;
    };
    const QList<Expected> labels{
        {"lblTitle", {54, 10, 259, 20}, QStringLiteral("Название мульта: \"Кавардашка\"")},
        {"lblDescription",
         {54, 26, 355, 70},
         QStringLiteral("Описание мульта: о том, как иногда не следует ходить в... э-э-э... "
                        "Ну, в общем, после просмотра все поймете...:)")},
        {"lblEMail", {50, 82, 113, 15}, AuthorLinks::kEMailAddress},
    };
    for (const Expected &expected : labels) {
        QLabel *label = PlayerDriver::aboutLabel(*about, QLatin1String(expected.name));
        QVERIFY2(label, expected.name);
        QCOMPARE(label->geometry(), expected.geometry);
        QCOMPARE(label->text(), expected.text);
        QVERIFY2(label->font().bold(), expected.name);
        const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(0, 0), label->size()),
                                                               flags, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 expected.name);
    }

    // The site link is sized to its text: it starts where laid out and shows all of it.
    ClickLabel *web = PlayerDriver::webLink(*about);
    QCOMPARE(web->pos(), QPoint(50, 68));
    QCOMPARE(web->text(), AuthorLinks::kWebAddress);
    QCOMPARE(web->size(), web->sizeHint());
    QVERIFY(web->font().underline());
    QVERIFY(web->geometry().right() < about->width());

    QPushButton *ok = PlayerDriver::okButton(*about);
    QCOMPARE(ok->geometry(), QRect(372, 412, 41, 27));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) < ok->width());

    // The etched separator: grey over white at y 400.
    const QImage shot = about->grab().toImage();
    const qreal ratio = about->devicePixelRatioF();
    QCOMPARE(shot.pixelColor(qRound(200 * ratio), qRound(400 * ratio)), QColor(128, 128, 128));
    QCOMPARE(shot.pixelColor(qRound(200 * ratio), qRound(401 * ratio)), QColor(255, 255, 255));
}

void TestAbout::keysAndButtonsThatClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter on the OK button") << "enter-button" << true;
    // A link takes Return for itself, as a link does: it opens, and the dialog stays.
    QTest::newRow("Return on a link label keeps it open") << "return-label" << false;
    QTest::newRow("Esc does nothing") << "escape" << false;
    QTest::newRow("a click on OK") << "click-ok" << true;
    QTest::newRow("the window's close button") << "close" << true;
    QTest::newRow("a click on a link keeps it open") << "click-link" << false;
}

void TestAbout::keysAndButtonsThatClose()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    QPointer<frmAbout> about = openAbout();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QPushButton *ok = PlayerDriver::okButton(*about);
    ClickLabel *link = PlayerDriver::mailLink(*about);

    if (how == QLatin1String("enter-button"))
        QTest::keyClick(ok, Qt::Key_Enter);
    else if (how == QLatin1String("return-label"))
        QTest::keyClick(link, Qt::Key_Return);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(ok, Qt::Key_Escape);
    else if (how == QLatin1String("click-ok"))
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (how == QLatin1String("close"))
        about->close(); // what the window manager's close button asks for
    else if (how == QLatin1String("click-link"))
        QTest::mouseClick(link, Qt::LeftButton);

    if (!closes) {
        QTest::qWait(50);
        QVERIFY(about);
        QVERIFY(about->isVisible());
        if (how == QLatin1String("return-label"))
            QCOMPARE(m_catcher.urls().size(), 1);
        return;
    }
    // Unloaded, not just hidden: the next showing builds a new one.
    QTRY_VERIFY(about.isNull());
    QVERIFY(dialogs().isEmpty());
    QVERIFY(openAbout());
}

void TestAbout::linksHandOverExactlyTheirTargets_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::newRow("banner opens the site") << "imgTralvik"
                                           << "http://kavardashka.example";
    QTest::newRow("site link") << "lblWWW"
                               << "http://kavardashka.example";
    QTest::newRow("mail link adds the subject") << "lblEMail"
                                                << "mailto:avtor@example.com?subject=Grimbolt";
}

void TestAbout::linksHandOverExactlyTheirTargets()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    play();

    QPointer<frmAbout> about;
    if (link == QLatin1String("imgTralvik")) {
        m_driver->click(m_driver->banner());
        // Only a left click is a click.
        m_driver->click(m_driver->banner(), Qt::RightButton);
    } else {
        about = openAbout();
        QVERIFY(about);
        ClickLabel *label = link == QLatin1String("lblWWW") ? PlayerDriver::webLink(*about)
                                                            : PlayerDriver::mailLink(*about);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(about->isVisible());
    }

    QCOMPARE(m_catcher.urls(), QStringList{target});
    // The shell gets the window that was clicked as the owner of whatever it opens.
    QWidget *owner = about ? static_cast<QWidget *>(about) : m_window.get();
    QCOMPARE(m_catcher.windows(), QList<QPointer<QWidget>>{owner});
    QVERIFY(timer()->isActive());
}

void TestAbout::linkActsOnALeftReleaseOnIt_data()
{
    QTest::addColumn<bool>("mail");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("release"); // from the link's bottom-right corner, (0, 0) on it
    QTest::addColumn<bool>("moveOutAndBack");
    QTest::addColumn<bool>("opens");
    for (const bool mail : {false, true}) {
        const char *link = mail ? "mail" : "site";
        QTest::addRow("%s: released on it", link)
            << mail << Qt::LeftButton << QPoint(0, 0) << false << true;
        QTest::addRow("%s: moved out and back", link)
            << mail << Qt::LeftButton << QPoint(0, 0) << true << true;
        QTest::addRow("%s: released right of it", link)
            << mail << Qt::LeftButton << QPoint(4, 0) << false << false;
        QTest::addRow("%s: released below it", link)
            << mail << Qt::LeftButton << QPoint(0, 3) << false << false;
        QTest::addRow("%s: right button", link)
            << mail << Qt::RightButton << QPoint(0, 0) << false << false;
        QTest::addRow("%s: middle button", link)
            << mail << Qt::MiddleButton << QPoint(0, 0) << false << false;
    }
}

void TestAbout::linkActsOnALeftReleaseOnIt()
{
    QFETCH(bool, mail);
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, release);
    QFETCH(bool, moveOutAndBack);
    QFETCH(bool, opens);
    QPointer<frmAbout> about = openAbout();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));

    ClickLabel *link = mail ? PlayerDriver::mailLink(*about) : PlayerDriver::webLink(*about);
    QWindow *window = about->windowHandle();
    const QPoint press = link->geometry().center();
    const QPoint corner = link->geometry().bottomRight();
    QTest::mousePress(window, mouseButton, {}, press);
    if (moveOutAndBack) {
        QTest::mouseMove(window, corner + QPoint(40, 20));
        QTest::mouseMove(window, corner);
    }
    QTest::mouseRelease(window, mouseButton, {}, corner + release);

    const QString target = mail ? QStringLiteral("mailto:avtor@example.com?subject=Grimbolt")
                                : QStringLiteral("http://kavardashka.example");
    QCOMPARE(m_catcher.urls(), opens ? QStringList{target} : QStringList{});
    QVERIFY(about);
    QVERIFY(about->isVisible());
}

void TestAbout::hoveringShowsEachTip_data()
{
    ExpectedTips::addRows(ExpectedTips::Windows::MainWindowAndAbout);
}

void TestAbout::hoveringShowsEachTip()
{
    QFETCH(QString, control);
    QFETCH(QString, tip);
    QWidget *widget = nullptr;
    if (control == QLatin1String("lblWWW") || control == QLatin1String("lblEMail")) {
        frmAbout *about = openAbout();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        widget = control == QLatin1String("lblWWW")
                     ? static_cast<QWidget *>(PlayerDriver::webLink(*about))
                     : PlayerDriver::mailLink(*about);
    } else {
        widget = m_driver->control(control);
    }
    QVERIFY(widget);

    // What Qt sends the widget under a pointer that rests on it; the tip that comes up is read
    // back from the tip window itself.
    QToolTip::hideText();
    const QPoint where = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, where, widget->mapToGlobal(where));
    QApplication::sendEvent(widget, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    QToolTip::hideText();
}

void TestAbout::closingTheMainWindowTakesTheDialog()
{
    QPointer<frmAbout> about = openAbout();
    QVERIFY(about);
    m_window->close();
    QVERIFY(!about || !about->isVisible());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
