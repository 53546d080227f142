// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WindowsShell.h"

// windows.h first: shellapi.h builds on its types.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace WindowsShell {

namespace {

std::string toAnsi(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, ansi.data(), size, nullptr, nullptr);
    ansi.resize(static_cast<std::size_t>(size - 1));
    return ansi;
}

std::string currentDirectory()
{
    const DWORD size = GetCurrentDirectoryA(0, nullptr);
    if (size == 0)
        return {};
    std::string directory(size, '\0');
    const DWORD length = GetCurrentDirectoryA(size, directory.data());
    directory.resize(length < size ? length : 0);
    return directory;
}

} // namespace

void open(void *ownerWindow, const wchar_t *target)
{
    const std::string file = toAnsi(target);
    const std::string directory = currentDirectory();
    // The result is not looked at: a link that cannot be opened simply does nothing.
    ShellExecuteA(static_cast<HWND>(ownerWindow), "open", file.c_str(), nullptr,
                  directory.empty() ? nullptr : directory.c_str(), SW_SHOW);
}

} // namespace WindowsShell
