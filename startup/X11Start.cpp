// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "X11Start.h"

#include "Startup.h"
#include "X11Connection.h"

#include <QGuiApplication>

namespace X11Start {

namespace {

QtMessageHandler g_next = nullptr;
QString g_display;

// Once the connection is broken, whatever Qt says next comes of it: "The X11 connection broke"
// as its xcb plugin finds it (before Xlib's "XIO: fatal IO error" lines and exit()), or a
// warning from a call that was under way ("Ignoring window icon ... exceeds maximum xcb request
// length 0"). Nothing can be shown any more.
void watchConnection(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const int error = X11Connection::error();
    if (error == 0) {
        g_next(type, context, text);
        return;
    }
    // xcb's error 1 is the socket's: the server went away.
    const QString why
        = error == 1 ? QStringLiteral("it went away") : QStringLiteral("xcb error %1").arg(error);
    // Qt's event reader and the main thread may both find the connection gone.
    Startup::endForLostDesktop(
        QStringLiteral("lost the X display \"%1\" (%2); ending")
            .arg(g_display.isEmpty() ? QStringLiteral(":0") : g_display, why));
}

} // namespace

void started(const QString &display)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    g_display = display;
    // Asked here first, on the main thread, as it must be.
    static_cast<void>(X11Connection::error());
    g_next = qInstallMessageHandler(watchConnection);
}

} // namespace X11Start
