// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "SpokenActions.h"

#include "Texts.h"

#include <QAccessibleActionInterface>

namespace SpokenActions {

ControlFace::MouseAction pressAction(QAccessible::Role role)
{
    return {QAccessibleActionInterface::pressAction(), Qt::LeftButton, Texts::kPressActionName,
            role == QAccessible::Link ? Texts::kPressLinkDescription
                                      : Texts::kPressButtonDescription};
}

ControlFace::MouseAction menuAction()
{
    return {QAccessibleActionInterface::showMenuAction(), Qt::RightButton, Texts::kMenuActionName,
            Texts::kMenuActionDescription};
}

} // namespace SpokenActions
