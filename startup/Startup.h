// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <memory>

// What every start of the program does before it builds a window.
namespace Startup {

// Builds the application object. Where Qt cannot reach a desktop (no X display, a platform
// plugin that will not load) it would print a paragraph and abort; instead this prints one line
// saying what failed and how to choose another platform, and ends the program with exit code 1.
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);

// Names the program to Qt and to the desktop (so its windows match the menu entry and its
// icon) and gives every window the television icon.
void identifyApplication();

} // namespace Startup
