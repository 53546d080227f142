// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WaylandStart.h"

#include "Startup.h"
#include "WaylandGlobals.h"

#include <QGuiApplication>

namespace WaylandStart {

namespace {

QtMessageHandler g_next = nullptr;

// The compositor draws the frames of the windows that ask it to (KWin, sway).
constexpr const char *kServerFrames = "zxdg_decoration_manager_v1";

// Qt's Wayland plugin ends the process right after this warning: with _exit(1) in Qt 6.4, with
// exit(-1), status 255, in Qt 6.8 (tst_wayland_start's LostCompositor; no upstream report found).
// The program says its one line and ends with its own 1 on both, before Qt's exit runs the
// process's destructors from whichever thread found the connection gone.
void watchConnection(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    static const QLatin1String broke("The Wayland connection broke");
    static const QLatin1String failed("The Wayland connection experienced a fatal error");
    const bool isBroken = text.startsWith(broke);
    // Qt 6.8 tries the compositor again when told to, after a broken connection only.
    const bool reconnects = isBroken && qgetenv("QT_WAYLAND_RECONNECT") == "1";
    if (type == QtWarningMsg && !reconnects && (isBroken || text.startsWith(failed))) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        // "...fatal error: Protocol error", or "...fatal error during blocking read event: ..."
        const qsizetype reason = text.indexOf(QLatin1String(": "), failed.size());
        const QString why
            = isBroken || reason < 0 ? QStringLiteral("it went away") : text.mid(reason + 2);
        // Qt's event thread and the main thread may both find the connection gone.
        Startup::endForLostDesktop(
            QStringLiteral("lost the Wayland compositor \"%1\" (%2); ending")
                .arg(display.isEmpty() ? QStringLiteral("wayland-0") : display, why));
    }
    g_next(type, context, text);
}

} // namespace

QByteArray preferPlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    // Only where Qt would start on Wayland.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland")
        return {};
    if (!WaylandGlobals::reachable() || WaylandGlobals::offered(kServerFrames))
        return {};
    // XWayland first, the compositor itself if that fails.
    const QByteArray preferred("xcb;wayland");
    qputenv("QT_QPA_PLATFORM", preferred);
    return preferred;
}

void started(const QByteArray &preferred)
{
    if (!preferred.isEmpty() && qgetenv("QT_QPA_PLATFORM") == preferred)
        qunsetenv("QT_QPA_PLATFORM");
    if (WaylandGlobals::onWayland())
        g_next = qInstallMessageHandler(watchConnection);
}

bool fromPlatformThatFailed(const QByteArray &category, const QString &text)
{
    const QString started = QGuiApplication::platformName();
    // `Could not load the Qt platform plugin "xcb" in ...`
    if (category == "qt.qpa.plugin")
        return !text.contains(QLatin1Char('"') + started + QLatin1Char('"'));
    if (category == "qt.qpa.xcb")
        return started != QLatin1String("xcb");
    return !WaylandGlobals::onWayland()
           && text.contains(QLatin1String("Failed to create wl_display"));
}

} // namespace WaylandStart
