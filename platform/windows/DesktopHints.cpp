// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "DesktopHints.h"

#include "WindowsTaskbar.h"

#include <QWidget>

namespace DesktopHints {

void keepOffTaskbar(QWidget *dialog)
{
    const QWidget *owner = dialog->parentWidget();
    WindowsTaskbar::keepOff(reinterpret_cast<void *>(dialog->winId()),
                            owner ? reinterpret_cast<void *>(owner->window()->winId()) : nullptr);
}

} // namespace DesktopHints
