// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WaylandFrameSize.h"

#include "WaylandGlobals.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

namespace {

// xdg_toplevel's requests, from the xdg-shell protocol.
constexpr uint32_t kSetMaxSize = 7;
constexpr uint32_t kSetMinSize = 8;

void offerFrameSize(QWindow *window)
{
    const QPlatformWindow *platform = window->handle();
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!platform || !native)
        return;
    auto *toplevel
        = static_cast<wl_proxy *>(native->nativeResourceForWindow("xdg_toplevel", window));
    // No title bar of Qt's own (the compositor draws the frame): Qt's sizes are right.
    const QMargins frame = platform->frameMargins();
    if (!toplevel || frame.isNull())
        return;
    // In the surface's coordinates, as Qt sends them.
    const QSize size = platform->windowMinimumSize().grownBy(frame);
    for (const uint32_t request : {kSetMinSize, kSetMaxSize})
        wl_proxy_marshal_flags(toplevel, request, nullptr, wl_proxy_get_version(toplevel), 0,
                               size.width(), size.height());
    // They take effect with the surface's next commit, the next frame Qt draws.
    window->requestUpdate();
}

class FrameSizeFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            auto *window = static_cast<QWindow *>(watched);
            if (window->isExposed() && window->minimumSize() == window->maximumSize())
                offerFrameSize(window);
        }
        return false;
    }
};

} // namespace

void WaylandFrameSize::install()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (WaylandGlobals::onWayland())
        qApp->installEventFilter(new FrameSizeFilter(qApp));
#endif
}
