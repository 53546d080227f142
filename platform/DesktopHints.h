// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// What task bars need told about a window beyond what Qt's window flags say.
namespace DesktopHints {

// Keeps `dialog`, a window with an owner, off the task bar. Its native window must exist and
// not be on screen yet: an X11 window manager drops the state whenever the window is withdrawn,
// so this goes before every show.
void keepOffTaskbar(QWidget *dialog);

} // namespace DesktopHints
