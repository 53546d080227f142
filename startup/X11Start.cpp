// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "X11Start.h"

#include "Startup.h"

#include <QGuiApplication>

#include <atomic>
#include <cstdlib>

namespace X11Start {

namespace {

QtMessageHandler g_next = nullptr;
QString g_display;

// Qt's xcb plugin says this as it finds the connection gone: in its Xlib I/O error handler
// ("The X11 connection broke: I/O error (code 1)"), before Xlib prints its own lines and calls
// exit(), or while it reads events ("The X11 connection broke (error 1). Did the X11 server
// die?"), before exit(). Either way nothing can be shown any more.
void watchConnection(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    static const QLatin1String broke("The X11 connection broke");
    if (type != QtWarningMsg || !text.startsWith(broke)) {
        g_next(type, context, text);
        return;
    }
    // Qt's event reader and the main thread may both find the connection gone.
    static std::atomic_flag said;
    if (said.test_and_set())
        return;
    // xcb's error 1 is the socket's: the server went away. Any other is Qt's own words for it.
    const bool gone
        = text.contains(QLatin1String("code 1)")) || text.contains(QLatin1String("(error 1)"));
    QString why = QStringLiteral("it went away");
    if (!gone) {
        const qsizetype colon = text.indexOf(QLatin1String(": "));
        why = colon >= 0 ? text.mid(colon + 2) : text;
    }
    Startup::reportError(QStringLiteral("lost the X display \"%1\" (%2); ending")
                             .arg(g_display.isEmpty() ? QStringLiteral(":0") : g_display, why));
    // Now, before Xlib's lines, and without exit()'s destructors of a desktop that is gone.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void started(const QString &display)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    g_display = display;
    g_next = qInstallMessageHandler(watchConnection);
}

} // namespace X11Start
