// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "OpenLink.h"

#include <QString>
#include <QWidget>

#include <utility>

#ifdef Q_OS_WIN
#include "WindowsShell.h"
#include <string>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace {

void openOnDesktop(QWidget *window, const QString &target)
{
#ifdef Q_OS_WIN
    const std::wstring wide = target.toStdWString();
    WindowsShell::open(window ? reinterpret_cast<void *>(window->winId()) : nullptr, wide.c_str());
#else
    Q_UNUSED(window);
    QDesktopServices::openUrl(QUrl(target));
#endif
}

LinkOpener &opener()
{
    static LinkOpener current = openOnDesktop;
    return current;
}

} // namespace

void OpenLink(QWidget *owner, const QString &target)
{
    opener()(owner ? owner->window() : nullptr, target);
}

LinkOpener setLinkOpener(LinkOpener replacement)
{
    return std::exchange(opener(), replacement ? std::move(replacement) : openOnDesktop);
}
