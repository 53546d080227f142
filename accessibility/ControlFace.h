// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>

class QWidget;

// What a screen reader reads of a control beyond its role, which the control's class gives:
// the window that makes the control says what it is called and what it does.
namespace ControlFace {

// An action that the control's own mouse handlers carry out: a press and release of `button`
// at its centre, the one way the program acts on the control, named as a screen reader says it.
struct MouseAction
{
    QString name; // QAccessibleActionInterface's own name of it
    Qt::MouseButton button = Qt::LeftButton;
    QString spokenName;
    QString spokenDescription;
};

struct Face
{
    QString name;
    QString description;
    QString value;
    QList<MouseAction> actions;
};

// Asked again on every question, so that the face follows the control as it changes.
using Source = std::function<Face()>;

// Gives `control` its face for as long as it lives.
void describe(QWidget &control, Source source);

// The face given to `control`; none for a control not described yet (Qt asks while the
// control is still being made).
std::optional<Face> of(const QWidget &control);

} // namespace ControlFace
