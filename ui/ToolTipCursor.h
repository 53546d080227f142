// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// On Wayland the pointer has one cursor for all of a program's windows, and Qt sets it to each
// new window's own cursor as the window is made. A tooltip is made while the pointer rests on
// the widget it explains, so it would turn the hand over a link into an arrow until the pointer
// moved. Here each tooltip wears the cursor of the widget it explains.
class ToolTipCursor : public QObject
{
    Q_OBJECT

public:
    // Watches the application's tooltips; only where the platform needs it.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    QPointer<QWidget> m_explained;
};
