// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// This same program started again in a fresh process, in one of the modes of ChildModes, and
// the `key value` lines it prints on stdout.
class ChildRun
{
public:
    // Starts it; `ticks` is how long it plays, where its mode plays, and `idleMs` how long it
    // rests, where its mode rests.
    ChildRun(const QString &mode, int ticks, int idleMs = 0);
    ~ChildRun();
    ChildRun(const ChildRun &) = delete;
    ChildRun &operator=(const ChildRun &) = delete;

    // The moment just before the child was started, on the machine-wide clock.
    std::int64_t spawnNs() const { return m_spawnNs; }

    // Reads lines until one with `key` and returns its value; empty if the child ended, or
    // hung, first.
    QByteArray waitFor(const QByteArray &key);
    void send(const QByteArray &line);
    // Waits for the child to end and reads the rest; true when it ended with exit code 0.
    bool finish();
    // After finish(), how the child ended where that was not with exit code 0.
    QString failure() const;

    // Every value printed with `key`, in order.
    QList<QByteArray> values(const QByteArray &key) const;
    bool has(const QByteArray &key) const { return !values(key).isEmpty(); }
    // The first value printed with `key` as a number; 0 if there is none.
    double number(const QByteArray &key) const;

private:
    // Keeps a `key value` line; false for any other.
    bool take(const QByteArray &line);

    QProcess m_process;
    int m_timeoutMs = 0;
    std::int64_t m_spawnNs = 0;
    std::vector<std::pair<QByteArray, QByteArray>> m_lines;
};
