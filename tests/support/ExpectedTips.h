// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

// The tooltips a user must see, typed by the tests themselves: rows of a QTest table with the
// columns "control" (its name) and "tip", each row named for the control and what its tip says.
namespace ExpectedTips {

enum class Windows { MainWindow, MainWindowAndAbout };

void addRows(Windows windows);

} // namespace ExpectedTips
