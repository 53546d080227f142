// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WindowsTaskbar.h"

#include <windows.h>

namespace WindowsTaskbar {

void keepOff(void *window, void *owner)
{
    const HWND handle = static_cast<HWND>(window);
    if (owner && GetWindow(handle, GW_OWNER) != owner)
        SetWindowLongPtrW(handle, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    if (style & WS_EX_APPWINDOW)
        SetWindowLongPtrW(handle, GWL_EXSTYLE, style & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW));
}

} // namespace WindowsTaskbar
