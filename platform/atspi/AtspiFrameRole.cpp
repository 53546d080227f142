// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AtspiFrameRole.h"

QAccessible::Role AtspiFrameRole::playerWindow()
{
    return QAccessible::Border;
}
