// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "OpenLink.h"

#include "DesktopShell.h"

#include <QString>
#include <QWidget>

#include <utility>

namespace {

LinkOpener &opener()
{
    static LinkOpener current = DesktopShell::open;
    return current;
}

} // namespace

void OpenLink(QWidget *owner, const QString &target)
{
    opener()(owner ? owner->window() : nullptr, target);
}

LinkOpener setLinkOpener(LinkOpener replacement)
{
    return std::exchange(opener(), replacement ? std::move(replacement) : DesktopShell::open);
}
