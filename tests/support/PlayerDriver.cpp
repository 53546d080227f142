// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "PlayerDriver.h"

#include "PictureBox.h"
#include "ProgressShape.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

PlayerDriver::PlayerDriver(frmMain &window)
    : m_window(window)
{
}

template<typename T> T *PlayerDriver::child(const QString &name) const
{
    T *found = m_window.findChild<T *>(name);
    if (!found)
        qFatal("the player window has no %s", qPrintable(name));
    return found;
}

QTimer *PlayerDriver::timer() const
{
    return child<QTimer>(QStringLiteral("tmrTimer"));
}

QMenu *PlayerDriver::menu() const
{
    return child<QMenu>(QStringLiteral("mnuPopup"));
}

QLabel *PlayerDriver::lengthLabel() const
{
    return child<QLabel>(QStringLiteral("lblLength"));
}

ProgressShape *PlayerDriver::progress() const
{
    return child<ProgressShape>(QStringLiteral("shpProgress"));
}

PictureBox *PlayerDriver::frame(int index) const
{
    return child<PictureBox>(QStringLiteral("imgMult(%1)").arg(index));
}

PictureBox *PlayerDriver::banner() const
{
    return child<PictureBox>(QStringLiteral("imgTralvik"));
}

PictureBox *PlayerDriver::play() const
{
    return child<PictureBox>(QStringLiteral("imgPlay"));
}

PictureBox *PlayerDriver::pause() const
{
    return child<PictureBox>(QStringLiteral("imgPause"));
}

PictureBox *PlayerDriver::stop() const
{
    return child<PictureBox>(QStringLiteral("imgStop"));
}

QList<frmAbout *> PlayerDriver::dialogs() const
{
    return m_window.findChildren<frmAbout *>();
}

void PlayerDriver::click(PictureBox *control, Qt::MouseButton button) const
{
    QTest::mouseClick(m_window.windowHandle(), button, {}, control->geometry().center());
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
