// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WaylandActivation.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(KAVARDASHKA_WAYLAND)
#include <wayland-client.h>

#include <cstring>
#endif

namespace WaylandActivation {

bool compositorActivates()
{
#if defined(KAVARDASHKA_WAYLAND)
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    // Qt 6.4 keeps its own connection's globals to itself, so a connection of our own lists
    // them, once.
    static const bool offered = [] {
        wl_display *display = wl_display_connect(nullptr);
        if (!display)
            return false;
        bool found = false;
        static const wl_registry_listener listener{
            [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
                if (std::strcmp(interface, "xdg_activation_v1") == 0)
                    *static_cast<bool *>(data) = true;
            },
            [](void *, wl_registry *, uint32_t) {
            }};
        wl_registry *registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &listener, &found);
        wl_display_roundtrip(display);
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return found;
    }();
    return offered;
#else
    return false;
#endif
}

void mapAgainWhereCannotActivate(QWidget *window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        || compositorActivates() || !window->isVisible())
        return;
    window->hide();
    window->show();
}

} // namespace WaylandActivation
