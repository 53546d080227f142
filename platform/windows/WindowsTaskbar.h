// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

// The Windows way of keeping a window off the task bar, kept free of Qt so that it builds
// against the Windows headers alone.
namespace WindowsTaskbar {

// Makes `window` (an HWND, not yet shown) owned by `owner` (an HWND or null) and takes away
// WS_EX_APPWINDOW: the task bar lists an owned window only when that style asks it to.
void keepOff(void *window, void *owner);

} // namespace WindowsTaskbar
