// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

class QMouseEvent;
class QWidget;

// Brings a widget every release of the buttons pressed on it, until the last one is up. A first
// press on it while another button is already down (that one closed a popup, which took it)
// leaves Qt with no widget to send the releases to, and it drops them; from such a press the
// mouse is held here until the last button is up.
class MouseHold : public QObject
{
public:
    // `releasedElsewhere` hears of a last release that a popup took while the mouse was held.
    using Release = std::function<void(Qt::MouseButton button, QPointF position)>;

    MouseHold(QWidget &widget, Release releasedElsewhere);
    ~MouseHold() override;

    // From the widget's own press and release events, before it reports them.
    void pressed(const QMouseEvent &event);
    void released(const QMouseEvent &event);
    // The widget hidden: nothing is held any more.
    void end();

    // The buttons pressed on the widget and not yet released, as of its last mouse event.
    Qt::MouseButtons heldButtons() const { return m_heldButtons; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hold();
    void letGo();

    QWidget &m_widget;
    Release m_releasedElsewhere;
    Qt::MouseButtons m_heldButtons = Qt::NoButton;
    bool m_holding = false;
};
