// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

// What every start of the program does before it builds a window.
namespace Startup {

// Names the program to Qt and to the desktop (so its windows match the menu entry and its
// icon) and gives every window the television icon.
void identifyApplication();

} // namespace Startup
