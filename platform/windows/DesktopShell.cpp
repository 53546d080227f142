// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "DesktopShell.h"

#include "WindowsShell.h"

#include <QString>
#include <QWidget>

#include <string>

namespace DesktopShell {

void open(QWidget *window, const QString &target)
{
    const std::wstring wide = target.toStdWString();
    WindowsShell::open(window ? reinterpret_cast<void *>(window->winId()) : nullptr, wide.c_str());
}

} // namespace DesktopShell
