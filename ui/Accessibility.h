// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <Qt>

#include <optional>

class QWidget;

// What the windows' controls are to a screen reader (AT-SPI on Linux, UI Automation on Windows):
// their roles, names and the actions it may carry out, beyond what Qt knows of their classes.
namespace Accessibility {

// An action that the control's own mouse handlers carry out: a press and release of `button`
// at its centre, the one way the program acts on the control.
struct MouseAction
{
    QString name;
    Qt::MouseButton button = Qt::LeftButton;
};

struct Face
{
    QAccessible::Role role = QAccessible::Client;
    QString name;
    QString description;
    QString value;
    QList<MouseAction> actions;
};

// Puts the windows' own interfaces before Qt's; once is enough, later calls do nothing. It must
// come before the first control is made: Qt keeps the interface it first gave a widget.
void install();

// The face of a picture or link control, by the name it has in its window; none for a control
// that has no name yet (Qt asks while the control is still being made).
std::optional<Face> face(const QWidget &control);

} // namespace Accessibility
