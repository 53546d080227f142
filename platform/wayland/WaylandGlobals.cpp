// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WaylandGlobals.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <algorithm>
#include <string>
#include <vector>

#include <wayland-client.h>

namespace WaylandGlobals {

namespace {

struct Globals
{
    bool reached = false;
    std::vector<std::string> interfaces;
};

const Globals &globals()
{
    static const Globals listed = [] {
        Globals found;
        // No socket can be found without XDG_RUNTIME_DIR, and libwayland would say so on stderr.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
            && !qgetenv("WAYLAND_DISPLAY").startsWith('/'))
            return found;
        wl_display *display = wl_display_connect(nullptr);
        if (!display)
            return found;
        static const wl_registry_listener listener{
            [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
                static_cast<Globals *>(data)->interfaces.emplace_back(interface);
            },
            [](void *, wl_registry *, uint32_t) {
            }};
        wl_registry *registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &listener, &found);
        found.reached = wl_display_roundtrip(display) >= 0;
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return found;
    }();
    return listed;
}

} // namespace

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool reachable()
{
    return globals().reached;
}

bool offered(const char *interface)
{
    const std::vector<std::string> &interfaces = globals().interfaces;
    return std::find(interfaces.begin(), interfaces.end(), interface) != interfaces.end();
}

} // namespace WaylandGlobals
