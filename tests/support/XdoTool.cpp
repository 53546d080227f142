// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "XdoTool.h"

#include <QProcess>

namespace XdoTool {

Result run(const QStringList &arguments, int boundMs)
{
    Result result;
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
    return result;
}

} // namespace XdoTool
