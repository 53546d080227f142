// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

class QWindow;

// Whether another program destroyed a window of ours, as the window system tells it.
namespace ForeignDestroy {

// Whether the native event `message` of type `eventType` (as a native event filter gets it)
// says that `window`, still held by Qt, was destroyed. Only an X server tells it.
bool destroys(const QByteArray &eventType, void *message, const QWindow &window);

} // namespace ForeignDestroy
