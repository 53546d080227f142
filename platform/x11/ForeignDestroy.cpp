// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ForeignDestroy.h"

#include <QWindow>

#include <xcb/xcb.h>

namespace ForeignDestroy {

bool destroys(const QByteArray &eventType, void *message, const QWindow &window)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    // Qt destroys its own windows only after letting go of them, so a window it still holds
    // that goes away was destroyed by someone else.
    return window.handle() && destroyed->window == window.winId();
}

} // namespace ForeignDestroy
