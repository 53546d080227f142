// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AtspiFrameRole.h"

QAccessible::Role AtspiFrameRole::playerWindow()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return QAccessible::Border;
#else
    // UI Automation and macOS take a window as a window.
    return QAccessible::Window;
#endif
}
