// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

// What the windows' controls are to a screen reader (AT-SPI on Linux, UI Automation on Windows):
// their roles, names and the actions it may carry out, beyond what Qt knows of their classes.
namespace Accessibility {

// Puts the windows' own interfaces before Qt's; once is enough, later calls do nothing. It must
// come before the first control is made: Qt keeps the interface it first gave a widget.
void install();

} // namespace Accessibility
