// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Startup.h"

#include "Artwork.h"

#include <QApplication>
#include <QIcon>

namespace Startup {

void identifyApplication()
{
    QApplication::setApplicationName(QStringLiteral("kavardashka"));
    QApplication::setApplicationVersion(QStringLiteral(KAVARDASHKA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KAVARDASHKA_APP_ID));
    QApplication::setWindowIcon(QIcon(Artwork::iconPath()));
}

} // namespace Startup
