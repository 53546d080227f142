// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

// A window of fixed size whose title bar Qt draws itself on Wayland (where the compositor has
// no xdg-decoration) is offered to the compositor at its client area's size: Qt 6.4 sends the
// smallest and largest sizes before its title bar exists, smaller than the window it then
// shows. Here the sizes are sent again, title bar included, each time such a window is shown,
// so that the compositor is offered the window it gets.
class WaylandFrameSize : public QObject
{
    Q_OBJECT

public:
    // Watches the application's windows; only on Wayland.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
