// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// What the installer's windows say, for its check under Wine: every visible top-level window's
// title, then the text of each control inside it, one a line, indented, in UTF-8. Wine's windows
// reach the X server as pictures only, so the words are read here, from inside.

#include <windows.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void print(HWND window, const char *indent)
{
    wchar_t text[4096] = {};
    // WM_GETTEXT reaches other processes' controls, where GetWindowText reads only captions.
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 1000, nullptr);
    if (!*text)
        return;
    std::string line = utf8(text);
    for (char &c : line) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    std::printf("%s%s\n", indent, line.c_str());
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    if (IsWindowVisible(control))
        print(control, "  ");
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    print(window, "");
    EnumChildWindows(window, printControl, 0);
    return TRUE;
}

} // namespace

int main()
{
    EnumWindows(printWindow, 0);
    std::fflush(stdout);
    return 0;
}
