// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ChildRun.h"

#include "ChildModes.h"
#include "Probes.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace {

// Not a measure of anything: only a child that hangs is waited for this long.
constexpr int kChildTimeoutMs = 60'000;

} // namespace

// The rest is added to the limit so that a child resting as told is not taken for a hung one: with
// idleMs 60000 it gets 120000 ms.
ChildRun::ChildRun(const QString &mode, int ticks, int idleMs)
    : m_timeoutMs(kChildTimeoutMs + idleMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(ChildModes::kModeVariable), mode);
    environment.insert(QLatin1String(ChildModes::kTicksVariable), QString::number(ticks));
    environment.insert(QLatin1String(ChildModes::kIdleMsVariable), QString::number(idleMs));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Read before start(), so that creating the process counts towards the child's start-up time.
    m_spawnNs = Probes::nowNs();
    m_process.start(QCoreApplication::applicationFilePath(), {});
}

// Ends a child that is still running, then waits for it, so that no process outlives its object.
ChildRun::~ChildRun()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

// Lines passed over on the way are kept too, so values() finds them later. The limit applies to
// each wait for output, not to the whole call.
QByteArray ChildRun::waitFor(const QByteArray &key)
{
    while (true) {
        if (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(m_timeoutMs))
                return {};
            continue;
        }
        // take() comes first: only when it has kept this line is back() the line just read.
        if (take(m_process.readLine()) && m_lines.back().first == key)
            return m_lines.back().second;
    }
}

void ChildRun::send(const QByteArray &line)
{
    m_process.write(line + '\n');
    // write() only fills a buffer; this wait pushes the line out without an event loop.
    m_process.waitForBytesWritten();
}

bool ChildRun::finish()
{
    const bool ended = m_process.waitForFinished(m_timeoutMs);
    // Only what waitFor() has not yet read is left here, so no line is kept twice.
    for (const QByteArray &line : m_process.readAllStandardOutput().split('\n'))
        take(line);
    return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString ChildRun::failure() const
{
    if (m_process.state() != QProcess::NotRunning)
        return QStringLiteral("still running after %1 s").arg(m_timeoutMs / 1000);
    if (m_process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("crashed");
    return QStringLiteral("exit code %1").arg(m_process.exitCode());
}

QList<QByteArray> ChildRun::values(const QByteArray &key) const
{
    QList<QByteArray> found;
    for (const auto &[name, value] : m_lines) {
        if (name == key)
            found << value;
    }
    return found;
}

double ChildRun::number(const QByteArray &key) const
{
    // A missing key and a printed 0 both give 0 here; has() tells them apart.
    const QList<QByteArray> found = values(key);
    return found.isEmpty() ? 0.0 : found.first().toDouble();
}

bool ChildRun::take(const QByteArray &line)
{
    // Trimming drops the line end that readLine() leaves. "cpu-s 1.25" gives two parts and is
    // kept; an empty line gives one, and a value with a space in it three, so both are refused.
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() != 2)
        return false;
    m_lines.emplace_back(parts[0], parts[1]);
    return true;
}
