// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A program run to its end, or killed at the bound, and what it left behind: for the suites that
// start the program, or themselves, in a child process.
struct ProgramRun
{
    static ProgramRun run(const QString &program, const QStringList &arguments,
                          const QProcessEnvironment &environment, int boundMs);

    // How it ended and all it printed, for a failing check's message.
    QString report() const;

    QString startError; // empty once it started
    bool ended = false; // by itself, within the bound
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    QString output;
    QString errors;
};
