// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Artwork.h"
#include "Startup.h"
#include "frmMain.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::identifyApplication();

    // A picture missing from the build would play as a blank cartoon; refuse to start instead.
    const QStringList unreadable = Artwork::unreadable();
    if (!unreadable.isEmpty()) {
        for (const QString &path : unreadable)
            std::fprintf(stderr, "kavardashka: built-in picture %s cannot be read\n",
                         qPrintable(path));
        return 1;
    }

    frmMain window;
    window.show();
    return QApplication::exec();
}
