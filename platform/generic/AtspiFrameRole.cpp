// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AtspiFrameRole.h"

// UI Automation and macOS take a window as a window.
QAccessible::Role AtspiFrameRole::playerWindow()
{
    return QAccessible::Window;
}
