// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "LastEvents.h"

#include <QCoreApplication>

namespace LastEvents {

namespace {
// Each round delivers the call the one before it queued.
constexpr int kRounds = 4;
} // namespace

void deliver()
{
    for (int round = 0; round < kRounds; ++round)
        QCoreApplication::sendPostedEvents();
}

} // namespace LastEvents
