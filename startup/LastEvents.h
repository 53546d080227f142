// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

// Workaround: the calls Qt queued as the windows went, delivered while the application stands.
//
// Behaviour: a style animation that ran (the About dialog's pulsing OK button on Windows) stops
// Qt's animation timer with a queued call that queues the next (two steps in Qt 6.4). Left
// undelivered, that timer is stopped by a thread-local destructor inside exit(), after the
// application and Qt's record of the main thread are gone, and on Windows Qt then starts a
// thread to adopt the main thread afresh, which ExitProcess kills as it begins.
// Seen on: Qt 6.4 (static, mingw-w64) under Wine; not yet measured on a newer Qt, so unguarded.
// Shown by: blackbox under Wine (a thread started inside exit(), closed with the About dialog
// open); tst_shutdown there closes the same way but reads only the exit code, which stays 0.
// Upstream: no Qt report found; slint-ui/slint#8945 tells of the same thread-local timer
// reached from exit().
namespace LastEvents {

// A few rounds of posted events: a round with nothing left costs nothing.
void deliver();

} // namespace LastEvents
