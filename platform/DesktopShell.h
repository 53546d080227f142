// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

// The desktop's own way of opening a web address or a mailto target.
namespace DesktopShell {

// Hands `target` to the desktop as it stands; `window` is the top-level window asking, or null.
void open(QWidget *window, const QString &target);

} // namespace DesktopShell
