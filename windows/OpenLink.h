// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QString;
class QWidget;

// Asks the desktop to open a web address or a mailto target with the user's own programs.
// It waits for the desktop to take the request (ShellExecuteA may wait for the program it
// starts), not for the link to open, and reports nothing: a desktop that cannot open it leaves
// all as it was.
void OpenLink(QWidget *owner, const QString &target);

// What OpenLink hands to the desktop: the owner's top-level window and the target, unchanged.
// The desktop's own opener (ShellExecuteA on Windows, Qt's URL handlers elsewhere) is the one
// in place until another is set.
using LinkOpener = std::function<void(QWidget *window, const QString &target)>;

// Puts `opener` in the desktop's place, or the desktop's own back if it is empty; returns the
// one it replaces. Tests catch links with it on every platform.
LinkOpener setLinkOpener(LinkOpener opener);
