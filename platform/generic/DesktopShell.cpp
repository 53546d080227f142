// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "DesktopShell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace DesktopShell {

void open(QWidget *, const QString &target)
{
    QDesktopServices::openUrl(QUrl(target));
}

} // namespace DesktopShell
