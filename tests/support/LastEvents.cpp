// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Built into every window suite on Windows: what startup/Startup.cpp does before the
// application goes (Workarounds::beforeApplicationEnds, startup/LastEvents.h tells why), done
// here as QApplication's destructor starts, after the suite's windows are gone (the children of
// tst_shutdown close with the About dialog open, as the program may).
#include "Workarounds.h"

#include <QCoreApplication>

namespace {

void addLastEvents()
{
    qAddPostRoutine(Workarounds::beforeApplicationEnds);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(addLastEvents)
