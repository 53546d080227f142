// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "XdoTool.h"

#include <QProcess>

namespace XdoTool {

Result run(const QStringList &arguments, int boundMs)
{
    Result result;
#ifdef Q_OS_WIN
    // Under Wine the X server is the same one; Wine starts a Linux program by its full path but
    // cannot wait for it, so the caller waits for what the command does.
    Q_UNUSED(boundMs);
    result.worked = QProcess::startDetached(QStringLiteral("Z:/usr/bin/xdotool"), arguments);
    if (!result.worked)
        result.error = QStringLiteral("xdotool: bash tools/setup --tests installs it");
#else
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted(boundMs)) {
        result.error = QStringLiteral("xdotool: %1 (bash tools/setup --tests installs it)")
                           .arg(tool.errorString());
        return result;
    }
    if (!tool.waitForFinished(boundMs)) {
        tool.kill();
        tool.waitForFinished(boundMs);
        result.error = QStringLiteral("xdotool %1: still running after %2 ms")
                           .arg(arguments.join(QLatin1Char(' ')))
                           .arg(boundMs);
        return result;
    }
    result.output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    result.worked = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!result.worked)
        result.error = QStringLiteral("xdotool %1: %2")
                           .arg(arguments.join(QLatin1Char(' ')),
                                QString::fromLocal8Bit(tool.readAllStandardError()).trimmed());
#endif
    return result;
}

} // namespace XdoTool
