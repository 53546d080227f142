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

// A QT_SCALE_FACTOR that no window could be shown at (not a number, or one that makes the
// player window smaller than a pixel or larger than a window can be) is reported in one line
// and dropped, so the program starts at scale 1. Qt reads it as the application starts, so
// this comes before.
void checkScaleFactor();

} // namespace Startup
