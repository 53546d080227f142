// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Built into every window suite on Windows: what app/main.cpp does before the application goes,
// done here as QApplication's destructor starts, after the suite's windows are gone (the
// children of tst_shutdown close with the About dialog open, as the program may). The style's
// button animations stop Qt's animation timer with queued calls, each posting the next; left
// undelivered, the timer is stopped inside exit(), where Qt starts a thread to adopt the main
// thread again, which ExitProcess kills as it begins.
#include <QCoreApplication>

namespace {

constexpr int kLastEventRounds = 4;

void deliverLastEvents()
{
    for (int round = 0; round < kLastEventRounds; ++round)
        QCoreApplication::sendPostedEvents();
}

void addLastEvents()
{
    qAddPostRoutine(deliverLastEvents);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(addLastEvents)
