// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "PlayerDriver.h"

#include "ClickLabel.h"
#include "FrameSchedule.h"
#include "PictureBox.h"
#include "ProgressShape.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

PlayerDriver::PlayerDriver(frmMain &window)
    : m_window(window)
{
}

template<typename T> T *PlayerDriver::child(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qFatal("%s has no %s", parent.metaObject()->className(), qPrintable(name));
    return found;
}

QTimer *PlayerDriver::timer() const
{
    return child<QTimer>(m_window, QStringLiteral("tmrTimer"));
}

QMenu *PlayerDriver::menu() const
{
    return child<QMenu>(m_window, QStringLiteral("mnuPopup"));
}

QLabel *PlayerDriver::lengthLabel() const
{
    return child<QLabel>(m_window, QStringLiteral("lblLength"));
}

ProgressShape *PlayerDriver::progress() const
{
    return child<ProgressShape>(m_window, QStringLiteral("shpProgress"));
}

PictureBox *PlayerDriver::frame(int index) const
{
    return child<PictureBox>(m_window, QStringLiteral("imgMult(%1)").arg(index));
}

PictureBox *PlayerDriver::banner() const
{
    return child<PictureBox>(m_window, QStringLiteral("imgTralvik"));
}

PictureBox *PlayerDriver::play() const
{
    return child<PictureBox>(m_window, QStringLiteral("imgPlay"));
}

PictureBox *PlayerDriver::pause() const
{
    return child<PictureBox>(m_window, QStringLiteral("imgPause"));
}

PictureBox *PlayerDriver::stop() const
{
    return child<PictureBox>(m_window, QStringLiteral("imgStop"));
}

QWidget *PlayerDriver::control(const QString &name) const
{
    return child<QWidget>(m_window, name);
}

QList<PictureBox *> PlayerDriver::visibleFrames() const
{
    QList<PictureBox *> visible;
    for (int index = 0; index < FrameSchedule::kFrameCount; ++index)
        if (PictureBox *picture = frame(index); picture->isVisible())
            visible << picture;
    return visible;
}

QList<frmAbout *> PlayerDriver::dialogs() const
{
    return m_window.findChildren<frmAbout *>();
}

frmAbout *PlayerDriver::about() const
{
    return m_window.findChild<frmAbout *>();
}

QLabel *PlayerDriver::aboutLabel(const frmAbout &about, const QString &name)
{
    return child<QLabel>(about, name);
}

ClickLabel *PlayerDriver::webLink(const frmAbout &about)
{
    return child<ClickLabel>(about, QStringLiteral("lblWWW"));
}

ClickLabel *PlayerDriver::mailLink(const frmAbout &about)
{
    return child<ClickLabel>(about, QStringLiteral("lblEMail"));
}

QPushButton *PlayerDriver::okButton(const frmAbout &about)
{
    return child<QPushButton>(about, QStringLiteral("Command1"));
}

void PlayerDriver::click(QWidget *control, Qt::MouseButton button) const
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), button, {},
                      control->mapTo(window, control->rect().center()));
}

bool PlayerDriver::rightClickPicture(QPoint where) const
{
    QTest::mouseClick(m_window.windowHandle(), Qt::RightButton, {}, where);
    return menu()->isVisible();
}

frmAbout *PlayerDriver::openAbout() const
{
    if (!rightClickPicture())
        return nullptr;
    QMenu *popup = menu();
    QAction *item = popup->actions().value(0);
    if (!item)
        return nullptr;
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {},
                      popup->actionGeometry(item).center());
    const QList<frmAbout *> open = dialogs();
    return open.size() == 1 ? open.first() : nullptr;
}
