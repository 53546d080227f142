// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ProgramRun.h"

ProgramRun ProgramRun::run(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment, int boundMs)
{
    ProgramRun result;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(boundMs)) {
        result.startError = process.errorString();
        return result;
    }
    result.ended = process.waitForFinished(boundMs);
    if (!result.ended) {
        process.kill();
        process.waitForFinished(boundMs);
    }
    result.status = process.exitStatus();
    result.code = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QString ProgramRun::report() const
{
    return QStringLiteral("%1exit status %2, code %3\n--- stdout\n%4--- stderr\n%5")
        .arg(ended ? QString() : QStringLiteral("still running at the bound, killed; "))
        .arg(status == QProcess::NormalExit ? QStringLiteral("normal") : QStringLiteral("crash"))
        .arg(code)
        .arg(output, errors);
}
