// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

// Asks the desktop to open a web address or a mailto target with the user's own programs.
// It returns at once and reports nothing: a desktop that cannot open it leaves all as it was.
void OpenLink(QWidget *owner, const QString &target);
