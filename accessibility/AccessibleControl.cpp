// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AccessibleControl.h"

#include "ClickLabel.h"
#include "FrameStack.h"
#include "PictureBox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The press and release a person's click at the centre would bring, to the handlers of the
// widget there (the control, or the frame on show in the picture area), so a screen reader's
// action takes the mouse's path and no other.
void clickAtCentre(QWidget *control, Qt::MouseButton button)
{
    if (QWidget *inside = control->childAt(control->rect().center()))
        control = inside;
    const QPointer<QWidget> target(control);
    const QPointF centre = control->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, control->mapToGlobal(centre), button,
                      button, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    if (!target)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre), button,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

AccessibleControl::AccessibleControl(QWidget *control)
    : QAccessibleWidget(control)
{
}

std::optional<ControlFace::Face> AccessibleControl::face() const
{
    return ControlFace::of(*widget());
}

std::optional<ControlFace::MouseAction> AccessibleControl::action(const QString &actionName) const
{
    if (const auto known = face()) {
        for (const ControlFace::MouseAction &action : known->actions) {
            if (action.name == actionName)
                return action;
        }
    }
    return std::nullopt;
}

QAccessible::Role AccessibleControl::role() const
{
    if (const auto *box = qobject_cast<const PictureBox *>(widget()))
        return box->accessibleRole();
    if (const auto *label = qobject_cast<const ClickLabel *>(widget()))
        return label->accessibleRole();
    // The picture area is one picture, whichever frame it shows.
    if (qobject_cast<const FrameStack *>(widget()))
        return QAccessible::Graphic;
    return QAccessibleWidget::role();
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    const auto known = face();
    if (!known)
        return QAccessibleWidget::text(t);
    switch (t) {
    case QAccessible::Name:
        return known->name;
    case QAccessible::Description:
        return known->description;
    case QAccessible::Value:
        return known->value;
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::Link)
        state.linked = true;
    return state;
}

int AccessibleControl::childCount() const
{
    // A graphic is one picture to a screen reader, whatever widgets draw it.
    return role() == QAccessible::Graphic ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface *AccessibleControl::child(int index) const
{
    return role() == QAccessible::Graphic ? nullptr : QAccessibleWidget::child(index);
}

int AccessibleControl::indexOfChild(const QAccessibleInterface *child) const
{
    return role() == QAccessible::Graphic ? -1 : QAccessibleWidget::indexOfChild(child);
}

void *AccessibleControl::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ImageInterface && role() == QAccessible::Graphic)
        return static_cast<QAccessibleImageInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList AccessibleControl::actionNames() const
{
    const auto known = face();
    if (!known)
        return QAccessibleWidget::actionNames();
    QStringList names;
    if (widget()->isEnabled()) {
        for (const ControlFace::MouseAction &action : known->actions)
            names << action.name;
    }
    return names;
}

void AccessibleControl::doAction(const QString &actionName)
{
    const auto known = face();
    if (known && widget()->isEnabled()) {
        for (const ControlFace::MouseAction &action : known->actions) {
            if (action.name == actionName) {
                clickAtCentre(widget(), action.button);
                return;
            }
        }
    }
    QAccessibleWidget::doAction(actionName);
}

QString AccessibleControl::localizedActionName(const QString &actionName) const
{
    if (const auto known = action(actionName))
        return known->spokenName;
    return QAccessibleWidget::localizedActionName(actionName);
}

QString AccessibleControl::localizedActionDescription(const QString &actionName) const
{
    if (const auto known = action(actionName))
        return known->spokenDescription;
    return QAccessibleWidget::localizedActionDescription(actionName);
}

QString AccessibleControl::imageDescription() const
{
    return text(QAccessible::Description);
}

QSize AccessibleControl::imageSize() const
{
    return widget()->size();
}

QPoint AccessibleControl::imagePosition() const
{
    return rect().topLeft();
}
