// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QtGlobal>

// While it lives, Qt's messages that contain one of the given texts are dropped and the rest go
// on as before: for warnings a suite causes on purpose, thousands of times over.
class QuietMessages
{
public:
    // What the offscreen platform says each time a window asks to be raised, grabbed or
    // activated.
    static QStringList offscreenNoise();

    explicit QuietMessages(QStringList dropped);
    ~QuietMessages();

    QuietMessages(const QuietMessages &) = delete;
    QuietMessages &operator=(const QuietMessages &) = delete;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList m_dropped;
    QtMessageHandler m_previous = nullptr;
};
