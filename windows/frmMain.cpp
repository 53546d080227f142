// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "frmMain.h"

#include "Accessibility.h"
#include "Artwork.h"
#include "AtspiActivation.h"
#include "AuthorLinks.h"
#include "ControlFace.h"
#include "FrameStack.h"
#include "Notice.h"
#include "OpenLink.h"
#include "PictureBox.h"
#include "Placement.h"
#include "ProgressShape.h"
#include "SpokenActions.h"
#include "Texts.h"
#include "TransportButton.h"
#include "UiFont.h"
#include "WaylandActivation.h"
#include "frmAbout.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <utility>

namespace {
static_assert(Placement::Main::kFrame.pixels().size()
                  == QSize(FrameGeometry::kWidth, FrameGeometry::kHeight),
              "the picture area is laid out for the frames' own size");

enum class KeyCommand { None, PlayOrPause, Play, Pause, Stop };

KeyCommand keyCommand(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    switch (event.key()) {
    case Qt::Key_Space:
        return modifiers == Qt::NoModifier ? KeyCommand::PlayOrPause : KeyCommand::None;
    case Qt::Key_MediaTogglePlayPause:
        return KeyCommand::PlayOrPause;
    case Qt::Key_MediaPlay:
        return KeyCommand::Play;
    case Qt::Key_MediaPause:
        return KeyCommand::Pause;
    case Qt::Key_MediaStop:
        return KeyCommand::Stop;
    default:
        return KeyCommand::None;
    }
}
} // namespace

frmMain::frmMain(QWidget *parent)
    : QWidget(parent)
{
    // Before anything that Qt would describe to a screen reader, since it keeps its first answer.
    Accessibility::install();
    AtspiActivation::tellOnce(*this);
    // Flags and size before the first show, so the window manager never offers to resize; on
    // Windows the fixed-size hint gives the single border instead of a resizing frame.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Placement::Main::kClient.pixels().size());
    setWindowTitle(Texts::kMainCaption);
    setAccessibleDescription(Texts::kWindowKeys);

    createControls();
    // The window itself holds the focus until Tab moves it to a control, so the keys act on the
    // cartoon and no control is pressed by Space unless the keyboard chose it.
    setFocus();
}

void frmMain::createControls()
{
    using namespace Placement::Main;

    // The controls in the layout's order, which is the Tab order: the picture, the banner, the
    // buttons.
    m_picture = new FrameStack(this);
    m_picture->setObjectName(QStringLiteral("imgMult"));
    m_picture->setGeometry(kFrame.pixels());
    ControlFace::describe(*m_picture, [this] {
        return ControlFace::Face{
            Texts::kPictureName,
            Texts::pictureDescription(m_engine.frame() + 1, FrameSchedule::kFrameCount),
            {},
            {SpokenActions::menuAction()}};
    });
    for (int frame = 0; frame < FrameSchedule::kFrameCount; ++frame) {
        auto *picture = new PictureBox(m_picture);
        picture->setObjectName(QStringLiteral("imgMult(%1)").arg(frame));
        picture->setGeometry(QRect(QPoint(0, 0), kFrame.pixels().size()));
        picture->setFocusOwner(m_picture);
        picture->setPicture(Artwork::frame(frame));
        picture->setVisible(frame == 0);
        ControlFace::describe(*picture, [picture, frame] {
            // Only the frame on show takes the right click that opens the menu.
            return ControlFace::Face{
                Texts::kPictureName,
                Texts::pictureDescription(frame + 1, FrameSchedule::kFrameCount),
                {},
                picture->isVisible() ? QList{SpokenActions::menuAction()}
                                     : QList<ControlFace::MouseAction>{}};
        });
        connect(picture, &PictureBox::mouseUp, this,
                [this, picture](Qt::MouseButton button, QPointF position) {
                    imgMult_MouseUp(button, position, picture);
                });
        imgMult[static_cast<std::size_t>(frame)] = picture;
    }

    imgTralvik = new PictureBox(this);
    imgTralvik->setObjectName(QStringLiteral("imgTralvik"));
    imgTralvik->setGeometry(kBanner.pixels());
    imgTralvik->setPicture(Artwork::banner());
    imgTralvik->setToolTip(Texts::kBannerTip);
    imgTralvik->setFocusPolicy(Qt::TabFocus);
    imgTralvik->setAccessibleRole(QAccessible::Link);
    ControlFace::describe(*imgTralvik, [] {
        return ControlFace::Face{Texts::kBannerName,
                                 AuthorLinks::kWebAddress,
                                 AuthorLinks::kWebAddress,
                                 {SpokenActions::pressAction(QAccessible::Link)}};
    });
    connect(imgTralvik, &PictureBox::clicked, this, &frmMain::imgTralvik_Click);
    connect(imgTralvik, &PictureBox::pressedByKey, this, &frmMain::imgTralvik_Click);

    shpProgress = new ProgressShape(kProgressColour, this);
    shpProgress->setObjectName(QStringLiteral("shpProgress"));
    shpProgress->setGeometry(kProgress.pixels());
    shpProgress->setWidthTwips(PlaybackEngine::kStartProgressTwips);
    ControlFace::describe(*shpProgress, [shape = shpProgress] {
        const double percent
            = shape->widthTwips() * 100 / double(PlaybackEngine::kFullProgressTwips);
        return ControlFace::Face{Texts::kProgressName,
                                 {},
                                 Texts::progressValue(static_cast<int>(std::lround(percent))),
                                 {}};
    });

    // The keys act on the engine, not on the buttons; a button takes the focus from Tab alone,
    // and then Space or Enter presses it. A screen reader learns the keys from the descriptions.
    const auto transport
        = [this](const char *name, const Placement::TwipRect &place, const ScaledPicture &picture,
                 const QString &accessibleName, const QString &keys) {
              auto *button = new TransportButton(this);
              button->setObjectName(QLatin1String(name));
              button->setGeometry(place.pixels());
              button->setPicture(picture);
              button->setAccessibleName(accessibleName);
              button->setAccessibleDescription(keys);
              button->setFocusPolicy(Qt::TabFocus);
              ControlFace::describe(*button, [button] {
                  return ControlFace::Face{button->accessibleName(),
                                           button->accessibleDescription(),
                                           {},
                                           {SpokenActions::pressAction(QAccessible::Button)}};
              });
              return button;
          };
    imgPlay = transport("imgPlay", kPlay, Artwork::play(), Texts::kPlayName, Texts::kPlayKeys);
    imgPause
        = transport("imgPause", kPause, Artwork::pause(), Texts::kPauseName, Texts::kPauseKeys);
    imgStop = transport("imgStop", kStop, Artwork::stop(), Texts::kStopName, Texts::kStopKeys);
    connectTransport(imgPlay, &PlaybackEngine::play);
    connectTransport(imgPause, &PlaybackEngine::pause);
    connectTransport(imgStop, &PlaybackEngine::stop);

    lblLength = new QLabel(QString::fromLatin1(PlaybackEngine::kStartLengthText), this);
    lblLength->setObjectName(QStringLiteral("lblLength"));
    lblLength->setGeometry(kLength.pixels());
    lblLength->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblLength->setFont(UiFont::font(UiFont::Weight::Regular));
    lblLength->setToolTip(Texts::kLengthTip);
    // The time is the label's value, read on demand; a name that never changes keeps Qt from
    // announcing every tick.
    lblLength->setAccessibleName(Texts::kLengthName);

    // What a screen reader says as the cartoon starts, pauses, stops or ends.
    m_stateNotice = new Notice(this);
    m_stateNotice->setObjectName(QStringLiteral("stateNotice"));

    tmrTimer = new QTimer(this);
    tmrTimer->setObjectName(QStringLiteral("tmrTimer"));
    tmrTimer->setInterval(PlaybackEngine::kTickIntervalMs);
    tmrTimer->setTimerType(Qt::PreciseTimer);
    connect(tmrTimer, &QTimer::timeout, this, &frmMain::tmrTimer_Timer);

    // Never a menu bar: the menu only ever pops up over the picture.
    mnuPopup = new QMenu(Texts::kPopupTitle, this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuPopup->installEventFilter(this);
    miAbout = mnuPopup->addAction(Texts::kAboutItem);
    miAbout->setObjectName(QStringLiteral("miAbout"));
    connect(miAbout, &QAction::triggered, this, &frmMain::miAbout_Click);

    // Shift+F10 as a shortcut: without one, Windows makes it a menu request and then takes the
    // F10 for the caption's menu mode, where the next keys work the system menu instead.
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &frmMain::popUpMenuAtPicture);
}

void frmMain::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_firstPainted)
        return;
    m_firstPainted = true;
    QMetaObject::invokeMethod(this, &frmMain::finishStart, Qt::QueuedConnection);
}

void frmMain::finishStart()
{
    // What the first paint does not need, built once it is on screen, for the screen it is on:
    // the next frame (unless a tick got to it first), the hand, the icon's other drawing.
    if (const int due = std::exchange(m_frameToDecode, -1); due >= 0)
        decodeAhead(due);
    imgTralvik->setCursor(Artwork::handCursor(devicePixelRatioF()));
    QApplication::setWindowIcon(Artwork::windowIcon());
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The dialog is a window of its own and would stay on screen until this one is destroyed,
    // which may be long after the close; it goes when the player does. (It never keeps the
    // program running: a window with an owner does not count for that.)
    if (m_about)
        m_about->close();
    QWidget::closeEvent(event);
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    const KeyCommand command = keyCommand(*event);
    if (command == KeyCommand::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key does what one press does: Space must not flicker between play and pause.
    if (event->isAutoRepeat())
        return;
    switch (command) {
    case KeyCommand::PlayOrPause:
        if (m_engine.isRunning())
            m_engine.pause();
        else
            m_engine.play();
        break;
    case KeyCommand::Play:
        m_engine.play();
        break;
    case KeyCommand::Pause:
        m_engine.pause();
        break;
    case KeyCommand::Stop:
        m_engine.stop();
        break;
    case KeyCommand::None:
        break;
    }
    tellState();
}

void frmMain::contextMenuEvent(QContextMenuEvent *event)
{
    // The keyboard's menu request: what the Menu key brings on every platform. Mouse ones are the
    // picture's right-button release's to handle.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    popUpMenuAtPicture();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // The menu's item is chosen with the left button only.
    if (watched == mnuPopup && event->type() == QEvent::MouseButtonRelease)
        return static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton;
    return QWidget::eventFilter(watched, event);
}

void frmMain::connectTransport(TransportButton *button, Command command)
{
    connect(button, &PictureBox::mouseDown, this,
            [this, button](Qt::MouseButton) { transport_MouseDown(button); });
    connect(button, &PictureBox::mouseUp, this,
            [this, button, command](Qt::MouseButton, QPointF position) {
                transport_MouseUp(button, position, command);
            });
    connect(button, &PictureBox::pressedByKey, this, [this, command] {
        (m_engine.*command)();
        tellState();
    });
}

void frmMain::transport_MouseDown(TransportButton *button)
{
    button->press();
}

void frmMain::transport_MouseUp(TransportButton *button, QPointF position, Command command)
{
    if (button->release(position)) {
        (m_engine.*command)();
        tellState();
    }
}

void frmMain::tmrTimer_Timer()
{
    // Decoding takes as long as painting a new picture, so it goes on the tick after the change.
    const int due = std::exchange(m_frameToDecode, -1);
    m_engine.tick();
    if (due >= 0)
        decodeAhead(due);
    // The last tick stops the cartoon at its end.
    if (!m_engine.isRunning())
        tellState();
}

void frmMain::imgMult_MouseUp(Qt::MouseButton button, QPointF position, PictureBox *frame)
{
    // Opened on the release, as X11's context-menu event would come with the press.
    if (button == Qt::RightButton)
        mnuPopup->popup(frame->mapToGlobal(position.toPoint()));
}

void frmMain::miAbout_Click()
{
    // Mapped anew, it is not exposed until the compositor answers: it is not to be mapped again.
    const bool mappedAgain = m_about && WaylandActivation::mapAgainWhereCannotActivate(m_about);
    if (!m_about)
        m_about = new frmAbout(this);
    // The same dialog comes back however it was left: minimised, taken off the screen, or
    // behind another program's window.
    if (m_about->isMinimized()) {
        m_about->setWindowState(m_about->windowState() & ~Qt::WindowMinimized);
    } else if (const QWindow *window = m_about->windowHandle();
               !mappedAgain && window && m_about->isVisible() && !window->isExposed()) {
        m_about->hide();
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void frmMain::imgTralvik_Click()
{
    OpenLink(this, AuthorLinks::kWebAddress);
}

void frmMain::popUpMenuAtPicture()
{
    // Shift+F10 may bring both its shortcut and a menu request: the menu opens once.
    if (mnuPopup->isVisible())
        return;
    // From the keyboard there is no mouse position: the menu opens from the picture's centre.
    const PictureBox *picture = imgMult[static_cast<std::size_t>(m_engine.frame())];
    mnuPopup->popup(picture->mapToGlobal(picture->rect().center()));
    // Opened from the keyboard, the menu starts on its item: a screen reader speaks it, and
    // Enter chooses it.
    mnuPopup->setActiveAction(miAbout);
}

void frmMain::tellState()
{
    QString state = Texts::kStateStopped;
    if (m_engine.isRunning())
        state = Texts::kStatePlaying;
    else if (m_engine.frame() == FrameSchedule::kLastFrame)
        state = Texts::kStateEnded;
    else if (m_engine.tickCount() > 0)
        state = Texts::kStatePaused;
    if (state == m_toldState)
        return;
    m_toldState = state;
    // Qt 6.4 has no announcement to make; a notice is spoken wherever the focus is.
    m_stateNotice->tell(state);
}

void frmMain::showFrame(int frame)
{
    imgMult[static_cast<std::size_t>(frame)]->show();
    m_frameToDecode = frame < FrameSchedule::kLastFrame ? frame + 1 : -1;
    // One frame ahead at most: the one decoded ahead is on show now, or after a Stop it is not
    // the one coming next.
    if (m_decodedAhead >= 0 && m_decodedAhead != m_frameToDecode) {
        imgMult[static_cast<std::size_t>(m_decodedAhead)]->discardIfHidden();
        m_decodedAhead = -1;
    }
}

void frmMain::decodeAhead(int frame)
{
    m_decodedAhead = frame;
    imgMult[static_cast<std::size_t>(frame)]->decodeAhead();
}

void frmMain::hideFrame(int frame)
{
    imgMult[static_cast<std::size_t>(frame)]->hide();
}

void frmMain::setLengthText(const std::string &text)
{
    lblLength->setText(QString::fromStdString(text));
}

void frmMain::setProgressWidth(float twips)
{
    shpProgress->setWidthTwips(twips);
}

void frmMain::setTimerEnabled(bool enabled)
{
    if (enabled)
        tmrTimer->start();
    else
        tmrTimer->stop();
}
