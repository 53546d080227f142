// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// xdotool, which asks the X server for input and window changes as another client would, run
// within a bound.
namespace XdoTool {

struct Result
{
    bool worked = false; // started, ended in time and with exit code 0
    QString output; // what it printed, trimmed
    QString error; // why it did not work, for the test's message
};

// Under Wine it is only started: there `worked` says that it started, and `output` stays empty.
Result run(const QStringList &arguments, int boundMs);

} // namespace XdoTool
