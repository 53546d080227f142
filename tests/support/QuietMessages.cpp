// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "QuietMessages.h"

#include <utility>

namespace {

// Qt's handler is a plain function: it finds the filter through this.
const QuietMessages *g_active = nullptr;

} // namespace

QStringList QuietMessages::offscreenNoise()
{
    return {QStringLiteral("does not support raise()"), QStringLiteral("does not support grabbing"),
            QStringLiteral("does not support activateWindow()")};
}

QuietMessages::QuietMessages(QStringList dropped)
    : m_dropped(std::move(dropped))
{
    Q_ASSERT(!g_active);
    g_active = this;
    m_previous = qInstallMessageHandler(&QuietMessages::handler);
}

QuietMessages::~QuietMessages()
{
    qInstallMessageHandler(m_previous);
    g_active = nullptr;
}

void QuietMessages::handler(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    for (const QString &dropped : g_active->m_dropped)
        if (message.contains(dropped))
            return;
    if (g_active->m_previous)
        g_active->m_previous(type, context, message);
}
