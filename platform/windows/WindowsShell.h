// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

// The Windows shell's own way of opening a link, kept free of Qt so that it builds against
// the Windows headers alone.
namespace WindowsShell {

// ShellExecuteA "open" of `target`, converted to the system's 8-bit code page, with the
// current directory as working directory; `ownerWindow` is an HWND or null.
void open(void *ownerWindow, const wchar_t *target);

} // namespace WindowsShell
