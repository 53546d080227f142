// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ControlFace.h"

#include <QAccessibleWidget>

// A picture or link control as a screen reader meets it: a button, a link or a graphic, as the
// control says, with the actions its mouse handlers carry out. Its face is read on every
// question, since Qt may make the interface before the window has described the control.
class AccessibleControl : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit AccessibleControl(QWidget *control);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QString localizedActionName(const QString &actionName) const override;
    QString localizedActionDescription(const QString &actionName) const override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    std::optional<ControlFace::Face> face() const;
    std::optional<ControlFace::MouseAction> action(const QString &actionName) const;
};
