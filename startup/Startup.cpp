// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Startup.h"

#include "Artwork.h"
#include "Identity.h"

#include <QApplication>

namespace Startup {

void identifyApplication()
{
    QApplication::setApplicationName(QStringLiteral("kavardashka"));
    QApplication::setApplicationVersion(QString::fromLatin1(Identity::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Identity::kAppId));
    QApplication::setWindowIcon(Artwork::windowIcon());
}

} // namespace Startup
