// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AuthorLinks.h"
#include "PlayerDriver.h"
#include "TickGate.h"
#include "Timetable.h"
#include "UrlCatcher.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// What the screen reader was told while a test ran.
QList<QPair<QObject *, QAccessible::Event>> g_events;

void recordEvent(QAccessibleEvent *event)
{
    g_events.append({event->object(), event->type()});
}

// The states the table speaks of, by name; the rest must be clear.
QStringList statesOf(QAccessibleInterface *iface)
{
    const QAccessible::State state = iface->state();
    QStringList set;
    if (state.focusable)
        set << QStringLiteral("focusable");
    if (state.defaultButton)
        set << QStringLiteral("default");
    if (state.invisible)
        set << QStringLiteral("invisible");
    if (state.readOnly)
        set << QStringLiteral("readOnly");
    if (state.linked)
        set << QStringLiteral("linked");
    return set;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlReads_data();
    void everyControlReads();
    void actionsReadAsTheyAct_data();
    void actionsReadAsTheyAct();
    void labelTextReadsByRange_data();
    void labelTextReadsByRange();
    void transportPressesActAsTheMouse();
    void linkPressesOpenTheirTargets_data();
    void linkPressesOpenTheirTargets();
    void pictureActionOpensTheMenu();
    void pictureStaysOneGraphic();
    void timeHasCharacterExtents();
    void stateIsToldAsItChanges();
    void okPressClosesTheDialog();
    void timeAndProgressAreReadOnDemand();
    void nothingIsToldPerTick();

private:
    QAccessibleInterface *accessible(const QString &window, const QString &name);
    frmAbout *about();

    std::unique_ptr<frmMain> m_window;
    std::unique_ptr<PlayerDriver> m_driver;
    std::unique_ptr<TickGate> m_gate;
    UrlCatcher m_catcher;
};

void TestAccessibility::init()
{
    m_window = std::make_unique<frmMain>();
    m_driver = std::make_unique<PlayerDriver>(*m_window);
    m_gate = std::make_unique<TickGate>(m_driver->timer());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_catcher.clear();
}

void TestAccessibility::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    g_events.clear();
    m_gate.reset();
    m_driver.reset();
    m_window.reset();
}

frmAbout *TestAccessibility::about()
{
    if (frmAbout *open = m_driver->about())
        return open;
    frmAbout *opened = m_driver->openAbout();
    if (opened && !QTest::qWaitForWindowExposed(opened))
        return nullptr;
    return opened;
}

// A control by its window ("main" or "about") and its name; the window itself by its class.
QAccessibleInterface *TestAccessibility::accessible(const QString &window, const QString &name)
{
    QWidget *top = m_window.get();
    if (window == QLatin1String("about"))
        top = about();
    if (!top)
        return nullptr;
    QObject *object = top;
    if (name != QLatin1String(top->metaObject()->className()))
        object = top->findChild<QWidget *>(name);
    return QAccessible::queryAccessibleInterface(object);
}

void TestAccessibility::everyControlReads_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("states");

    const QString press = QAccessibleActionInterface::pressAction();
    const QString menu = QAccessibleActionInterface::showMenuAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    const QString main = QStringLiteral("main");
    const QString dialog = QStringLiteral("about");
    const QString web = AuthorLinks::kWebAddress;

    QTest::newRow("player window")
        << main << "frmMain" << QAccessible::Window << QStringLiteral("Кавардашка")
        << QStringLiteral(
               "Пробел: играть или пауза. Tab: кнопки. Меню: клавиша контекстного меню или "
               "Shift+F10")
        << QString() << QStringList() << QStringList();
    QTest::newRow("picture") << main << "imgMult" << QAccessible::Graphic
                             << QStringLiteral("Кавардашка")
                             << QStringLiteral("кадр 1 из %1").arg(Timetable::kFrameCount)
                             << QString() << QStringList{menu} << QStringList{"focusable"};
    QTest::newRow("banner") << main << "imgTralvik" << QAccessible::Link
                            << QStringLiteral("Перейти на сайт создателя") << web << web
                            << QStringList{press} << QStringList{"focusable", "linked"};
    // The shape is one pixel wide at rest, and the bar reads 0 %.
    QTest::newRow("progress bar") << main << "shpProgress" << QAccessible::ProgressBar
                                  << QStringLiteral("Ход мульта") << QString()
                                  << QStringLiteral("0 %") << QStringList()
                                  << QStringList{"readOnly"};
    QTest::newRow("Play") << main << "imgPlay" << QAccessible::Button << QStringLiteral("Играть")
                          << QStringLiteral(
                                 "Клавиши: пробел, «Воспроизведение», «Воспроизведение/пауза»")
                          << QString() << QStringList{press} << QStringList{"focusable"};
    QTest::newRow("Pause") << main << "imgPause" << QAccessible::Button << QStringLiteral("Пауза")
                           << QStringLiteral("Клавиши: пробел, «Пауза», «Воспроизведение/пауза»")
                           << QString() << QStringList{press} << QStringList{"focusable"};
    QTest::newRow("Stop") << main << "imgStop" << QAccessible::Button << QStringLiteral("Стоп")
                          << QStringLiteral("Клавиша «Стоп»") << QString() << QStringList{press}
                          << QStringList{"focusable"};
    QTest::newRow("time label") << main << "lblLength" << QAccessible::StaticText
                                << QStringLiteral("Прошло времени / Всего времени") << QString()
                                << Timetable::label(QStringLiteral("00:00")) << QStringList()
                                << QStringList();

    QTest::newRow("About dialog") << dialog << "frmAbout" << QAccessible::Dialog
                                  << QStringLiteral("О мульте \"Кавардашка\"") << QString()
                                  << QString() << QStringList() << QStringList();
    QTest::newRow("television") << dialog << "Image1" << QAccessible::Graphic
                                << QStringLiteral("Телевизор") << QString() << QString()
                                << QStringList() << QStringList();
    const QString title = QStringLiteral("Название мульта: \"Кавардашка\"");
    QTest::newRow("title") << dialog << "lblTitle" << QAccessible::StaticText << title << QString()
                           << title << QStringList() << QStringList();
    const QString description = QStringLiteral(
        "Описание мульта: о том, как иногда не следует ходить в... э-э-э... Ну, в общем, после "
        "просмотра все поймете...:)");
    QTest::newRow("description") << dialog << "lblDescription" << QAccessible::StaticText
                                 << description << QString() << description << QStringList()
                                 << QStringList();
    QTest::newRow("site link") << dialog << "lblWWW" << QAccessible::Link << web
                               << QStringLiteral("Щелкните по этой ссылке для открытия моего сайта")
                               << web << QStringList{press} << QStringList{"focusable", "linked"};
    QTest::newRow("mail link") << dialog << "lblEMail" << QAccessible::Link
                               << AuthorLinks::kEMailAddress
                               << QStringLiteral("Щелкните по этой ссылке для отправки мне письма")
                               << AuthorLinks::mailTarget() << QStringList{press}
                               << QStringList{"focusable", "linked"};
    QTest::newRow("OK") << dialog << "Command1" << QAccessible::Button << QStringLiteral("OK")
                        << QString() << QString() << QStringList{press, focus}
                        << QStringList{"focusable", "default"};
}

void TestAccessibility::everyControlReads()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, value);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, states);

    QAccessibleInterface *iface = accessible(window, control);
    QVERIFY(iface);
    QVERIFY(iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QAccessibleActionInterface *action = iface->actionInterface();
    QCOMPARE(action ? action->actionNames() : QStringList(), actions);
    QCOMPARE(statesOf(iface), states);
    // Reachable from its window, as a screen reader walks the tree.
    QAccessibleInterface *parent = iface->parent();
    QVERIFY(parent);
    if (role != QAccessible::Window && role != QAccessible::Dialog)
        QVERIFY(parent->indexOfChild(iface) >= 0);
}

void TestAccessibility::actionsReadAsTheyAct_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QString press = QAccessibleActionInterface::pressAction();
    const QString menu = QAccessibleActionInterface::showMenuAction();
    const QString pressName = QStringLiteral("Нажать");
    const QString pressesButton = QStringLiteral("Нажимает кнопку");
    const QString opensLink = QStringLiteral("Открывает ссылку");
    QTest::newRow("Play") << "main"
                          << "imgPlay" << press << pressName << pressesButton;
    QTest::newRow("Stop") << "main"
                          << "imgStop" << press << pressName << pressesButton;
    QTest::newRow("banner") << "main"
                            << "imgTralvik" << press << pressName << opensLink;
    QTest::newRow("picture") << "main"
                             << "imgMult" << menu << QStringLiteral("Меню")
                             << QStringLiteral("Открывает меню мульта");
    QTest::newRow("site link") << "about"
                               << "lblWWW" << press << pressName << opensLink;
    QTest::newRow("mail link") << "about"
                               << "lblEMail" << press << pressName << opensLink;
}

void TestAccessibility::actionsReadAsTheyAct()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QAccessibleInterface *iface = accessible(window, control);
    QVERIFY(iface && iface->actionInterface());
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions->actionNames().contains(action));
    QCOMPARE(actions->localizedActionName(action), name);
    QCOMPARE(actions->localizedActionDescription(action), description);
}

void TestAccessibility::labelTextReadsByRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");

    // The label reads 00:03/00:23 at tick 60.
    QTest::newRow("all") << 0 << -1 << "00:03/00:23";
    QTest::newRow("the time gone") << 0 << 5 << "00:03";
    QTest::newRow("the seconds gone") << 3 << 5 << "03";
    QTest::newRow("the whole time") << 6 << 11 << "00:23";
    QTest::newRow("to the end") << 6 << -1 << "00:23";
    QTest::newRow("past the end") << 9 << 40 << "23";
    QTest::newRow("one character") << 5 << 6 << "/";
    QTest::newRow("empty") << 4 << 4 << "";
    QTest::newRow("backwards") << 5 << 2 << "";
    QTest::newRow("before the start") << -2 << 3 << "";
}

void TestAccessibility::labelTextReadsByRange()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);

    m_driver->click(m_driver->control(QStringLiteral("imgPlay")));
    for (int tick = 0; tick < 60; ++tick)
        QVERIFY(m_gate->tick());
    QAccessibleInterface *label = accessible(QStringLiteral("main"), QStringLiteral("lblLength"));
    QVERIFY(label && label->textInterface());
    QCOMPARE(label->textInterface()->characterCount(), 11);
    QCOMPARE(label->textInterface()->text(start, end), text);
}

void TestAccessibility::transportPressesActAsTheMouse()
{
    QWidget *focused = QApplication::focusWidget();
    const auto press = [this](const char *name) {
        accessible(QStringLiteral("main"), QLatin1String(name))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    };
    const PlaybackEngine &engine = m_window->engine();

    press("imgPlay");
    QVERIFY(engine.isRunning());
    QVERIFY(m_driver->timer()->isActive());
    for (int tick = 0; tick < 60; ++tick)
        QVERIFY(m_gate->tick());
    QCOMPARE(engine.frame(), 1);
    QCOMPARE(m_driver->lengthLabel()->text(), Timetable::label(QStringLiteral("00:03")));

    press("imgPause");
    QVERIFY(!engine.isRunning());
    QCOMPARE(engine.frame(), 1);

    press("imgPlay");
    QVERIFY(engine.isRunning());
    press("imgStop");
    QVERIFY(!engine.isRunning());
    QCOMPARE(engine.frame(), 0);
    QVERIFY(m_driver->control(QStringLiteral("imgMult(0)"))->isVisible());
    QVERIFY(!m_driver->control(QStringLiteral("imgMult(1)"))->isVisible());

    // The buttons take no focus, pressed by the mouse or by a screen reader.
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestAccessibility::linkPressesOpenTheirTargets_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");

    QTest::newRow("banner") << "main"
                            << "imgTralvik" << AuthorLinks::kWebAddress;
    QTest::newRow("site link") << "about"
                               << "lblWWW" << AuthorLinks::kWebAddress;
    QTest::newRow("mail link") << "about"
                               << "lblEMail" << AuthorLinks::mailTarget();
}

void TestAccessibility::linkPressesOpenTheirTargets()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, target);

    m_driver->click(m_driver->control(QStringLiteral("imgPlay")));
    QAccessibleInterface *link = accessible(window, control);
    QVERIFY(link);
    m_catcher.clear();
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(m_catcher.urls(), QStringList{target});
    // What the screen reader reads as the link's value is where it goes.
    QCOMPARE(link->text(QAccessible::Value), target);
    QCOMPARE(m_catcher.windows().value(0).data(), static_cast<QWidget *>(link->object())->window());
    // A link leaves the cartoon playing and the dialog open.
    QVERIFY(m_driver->timer()->isActive());
    if (window == QLatin1String("about"))
        QVERIFY(m_driver->about() && m_driver->about()->isVisible());
}

void TestAccessibility::pictureActionOpensTheMenu()
{
    QAccessibleInterface *picture = accessible(QStringLiteral("main"), QStringLiteral("imgMult"));
    QVERIFY(picture);
    // On the second frame too: the click goes to the frame on show.
    m_driver->click(m_driver->control(QStringLiteral("imgPlay")));
    for (int tick = 0; tick < Timetable::kShowAt[1]; ++tick)
        QVERIFY(m_gate->tick());
    picture->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY_WITH_TIMEOUT(m_driver->menu()->isVisible(), 2000);
    m_driver->menu()->hide();
}

void TestAccessibility::pictureStaysOneGraphic()
{
    QAccessibleInterface *window = accessible(QStringLiteral("main"), QStringLiteral("frmMain"));
    QAccessibleInterface *picture = accessible(QStringLiteral("main"), QStringLiteral("imgMult"));
    QVERIFY(window && picture);
    const auto graphics = [window] {
        QStringList found;
        for (int index = 0; index < window->childCount(); ++index) {
            QAccessibleInterface *child = window->child(index);
            if (child && child->role() == QAccessible::Graphic)
                found << child->object()->objectName();
        }
        return found;
    };
    QCOMPARE(graphics(), QStringList{"imgMult"});
    QCOMPARE(picture->childCount(), 0);

    m_driver->click(m_driver->control(QStringLiteral("imgPlay")));
    for (int tick = 0; tick < Timetable::kShowAt[1]; ++tick)
        QVERIFY(m_gate->tick());
    QCOMPARE(accessible(QStringLiteral("main"), QStringLiteral("imgMult")), picture);
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("кадр 2 из %1").arg(Timetable::kFrameCount));
    QVERIFY(!picture->state().invisible);
    QCOMPARE(graphics(), QStringList{"imgMult"});

    // Stopped, the picture and the empty bar are both still there, on show.
    m_driver->click(m_driver->control(QStringLiteral("imgStop")));
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("кадр 1 из %1").arg(Timetable::kFrameCount));
    QVERIFY(!picture->state().invisible);
    QVERIFY(m_driver->control(QStringLiteral("shpProgress"))->isVisible());
}

void TestAccessibility::timeHasCharacterExtents()
{
    QAccessibleInterface *label = accessible(QStringLiteral("main"), QStringLiteral("lblLength"));
    QVERIFY(label && label->textInterface());
    QAccessibleTextInterface *text = label->textInterface();
    const QRect place = label->rect();
    const int length = int(Timetable::label(QStringLiteral("00:00")).size());
    QCOMPARE(text->characterCount(), length);
    int lastRight = place.left();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(!character.isEmpty(), qPrintable(QString::number(offset)));
        QVERIFY2(place.contains(character), qPrintable(QString::number(offset)));
        // One after another, left to right, with no overlap beyond rounding.
        QVERIFY(character.left() >= lastRight - 1);
        lastRight = character.right() + 1;
        QCOMPARE(text->offsetAtPoint(character.center()), offset);
    }
    // Aligned right, as the label draws it: the text ends at the label's right edge.
    QVERIFY(qAbs(lastRight - (place.right() + 1)) <= 2);
    QCOMPARE(text->characterRect(length), QRect());
    QCOMPARE(text->offsetAtPoint(place.topLeft() - QPoint(5, 5)), -1);

    // A wrapped label puts its later text on later lines.
    QAccessibleInterface *description
        = accessible(QStringLiteral("about"), QStringLiteral("lblDescription"));
    QVERIFY(description && description->textInterface());
    QAccessibleTextInterface *wrapped = description->textInterface();
    const QRect first = wrapped->characterRect(0);
    const QRect last = wrapped->characterRect(wrapped->characterCount() - 1);
    QVERIFY(!first.isEmpty() && !last.isEmpty());
    QVERIFY(last.top() > first.bottom());
    QVERIFY(description->rect().contains(last));
}

void TestAccessibility::stateIsToldAsItChanges()
{
    QWidget *notice = m_driver->control(QStringLiteral("stateNotice"));
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(told);
    QCOMPARE(told->role(), QAccessible::Notification);
    // Nothing shows on screen.
    QVERIFY(notice->size().isEmpty());
    QAccessible::installUpdateHandler(recordEvent);
    const auto shows = [notice] {
        return std::count_if(g_events.cbegin(), g_events.cend(), [notice](const auto &event) {
            return event.first == notice && event.second == QAccessible::ObjectShow;
        });
    };

    const auto press = [this](const char *name) {
        accessible(QStringLiteral("main"), QLatin1String(name))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    };
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Играет"));
    QVERIFY(notice->isVisible());
    for (int tick = 0; tick < 60; ++tick)
        QVERIFY(m_gate->tick());
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Пауза"));
    press("imgStop");
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Остановлен"));
    press("imgPlay");
    while (m_driver->timer()->isActive())
        QVERIFY(m_gate->tick());
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Мульт окончен"));
    // Once for each change, and never per tick; Qt tells only while a reader listens.
    if (QAccessible::isActive())
        QCOMPARE(shows(), 5);
}

void TestAccessibility::okPressClosesTheDialog()
{
    QAccessibleInterface *ok = accessible(QStringLiteral("about"), QStringLiteral("Command1"));
    QVERIFY(ok);
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY_WITH_TIMEOUT(m_driver->dialogs().isEmpty(), 2000);
}

void TestAccessibility::timeAndProgressAreReadOnDemand()
{
    QAccessibleInterface *label = accessible(QStringLiteral("main"), QStringLiteral("lblLength"));
    QAccessibleInterface *bar = accessible(QStringLiteral("main"), QStringLiteral("shpProgress"));
    QVERIFY(label && label->textInterface());
    QVERIFY(bar && bar->valueInterface());

    m_driver->click(m_driver->control(QStringLiteral("imgPlay")));
    for (int tick = 0; tick < 60; ++tick)
        QVERIFY(m_gate->tick());
    // Tick 60 is 00:03, and its share of the ticks is its share of the bar; the label's name
    // stays.
    const QString label3s = Timetable::label(QStringLiteral("00:03"));
    QCOMPARE(label->text(QAccessible::Value), label3s);
    QCOMPARE(label->textInterface()->text(0, -1), label3s);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Прошло времени / Всего времени"));
    const double share = 60.0 / Timetable::kTotalTicks;
    QVERIFY(qAbs(bar->valueInterface()->currentValue().toDouble() - share * Timetable::kFullTwips)
            < 0.01);
    QCOMPARE(bar->valueInterface()->maximumValue().toDouble(), double(Timetable::kFullTwips));
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("%1 %").arg(qRound(share * 100)));

    // Stopped, the shape hides, and the bar is still there, at nought.
    accessible(QStringLiteral("main"), QStringLiteral("imgStop"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!bar->state().invisible);
    QCOMPARE(bar->valueInterface()->currentValue().toDouble(), 0.0);
}

void TestAccessibility::nothingIsToldPerTick()
{
    // Qt tells a screen reader of changes only while one listens: under on-atspi it does, once
    // it has found the bus.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QSKIP("no screen reader listens here; the suite runs again under on-atspi");
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QObject *label = m_driver->control(QStringLiteral("lblLength"));
    QObject *bar = m_driver->control(QStringLiteral("shpProgress"));

    QAccessible::installUpdateHandler(recordEvent);
    m_driver->click(m_driver->control(QStringLiteral("imgPlay")));
    for (int tick = 0; tick < 60; ++tick)
        QVERIFY(m_gate->tick());

    QList<QAccessible::Event> told;
    for (const auto &[object, type] : std::as_const(g_events))
        if (object == label || object == bar)
            told << type;
    QCOMPARE(told, QList<QAccessible::Event>());
    // The frames change places in the tree, which the reader is told of: so it was listening.
    QObject *secondFrame = m_driver->control(QStringLiteral("imgMult(1)"));
    QVERIFY(std::any_of(g_events.cbegin(), g_events.cend(), [secondFrame](const auto &event) {
        return event.first == secondFrame && event.second == QAccessible::ObjectShow;
    }));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
