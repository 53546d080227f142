// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Artwork.h"
#include "Startup.h"
#include "WindowWatch.h"
#include "frmMain.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    Startup::checkScaleFactor();
    const std::unique_ptr<QApplication> app = Startup::createApplication(argc, argv);
    Startup::identifyApplication();

    // Without its image readers Qt would show a blank cartoon; refuse to start instead.
    const QByteArrayList missing = Artwork::missingReaders();
    if (!missing.isEmpty()) {
        for (const QByteArray &format : missing)
            std::fprintf(stderr, "kavardashka: Qt has no reader for the built-in %s pictures\n",
                         format.constData());
        return 1;
    }

    frmMain window;
    window.show();
    const WindowWatch watch(window);
    return QApplication::exec();
}
