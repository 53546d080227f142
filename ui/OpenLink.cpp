// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "OpenLink.h"

#include <QString>
#include <QWidget>

#ifdef Q_OS_WIN
#include "WindowsShell.h"
#include <string>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

void OpenLink(QWidget *owner, const QString &target)
{
#ifdef Q_OS_WIN
    const std::wstring wide = target.toStdWString();
    void *window = owner ? reinterpret_cast<void *>(owner->window()->winId()) : nullptr;
    WindowsShell::open(window, wide.c_str());
#else
    Q_UNUSED(owner);
    QDesktopServices::openUrl(QUrl(target));
#endif
}
