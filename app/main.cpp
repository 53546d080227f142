// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Artwork.h"
#include "Startup.h"
#include "WindowWatch.h"
#include "frmMain.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {
// Qt's animation timers stop in a chain of queued calls, each posting the next (two steps in
// Qt 6.4); a round with nothing left costs nothing.
constexpr int kLastEventRounds = 4;
} // namespace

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

    int exitCode = 0;
    {
        frmMain window;
        window.show();
        const WindowWatch watch(window);
        exitCode = QApplication::exec();
    }
    // The windows are gone, but not the calls Qt queued as they went: a style animation that
    // ran (the About dialog's pulsing OK button on Windows) stops Qt's animation timer with a
    // queued call that queues the next. Left undelivered, that timer is stopped by a thread-local
    // destructor inside exit(), after the application and Qt's record of the main thread are
    // gone, and on Windows Qt then starts a thread to adopt the main thread afresh.
    for (int round = 0; round < kLastEventRounds; ++round)
        QCoreApplication::sendPostedEvents();
    return exitCode;
}
