// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QString>

#include <functional>
#include <memory>

class frmMain;

// How the program starts, in one place: main() runs it as it is, and the benchmark's child
// processes run it with hooks, so that what they measure is the start users get.
namespace Startup {

// The steps of a start, in their order, as run() reports them done.
enum class Step {
    ApplicationBuilt, // the application object, after the scale factor was checked
    ReadersChecked, // the program named, its icon set, and Qt's image readers found
    WindowBuilt,
    WindowShown, // shown and watched, just before it is run
};

struct Hooks
{
    // Builds the application object; a plain QApplication when empty.
    std::function<std::unique_ptr<QApplication>(int &argc, char **argv)> makeApplication;
    // Told as each step is done.
    std::function<void(Step)> stepDone;
    // Runs the shown player in place of QApplication::exec() and returns the exit code.
    std::function<int(frmMain &window)> runWindow;
};

// Starts the player and runs it until it ends; returns the program's exit code. A
// QT_SCALE_FACTOR that no window could be shown at is reported and dropped; where Qt cannot
// reach a desktop, or has no reader for the built-in pictures, one line says so and the exit
// code is 1. The window is gone before the application object, and both before this returns.
int run(int &argc, char **argv, const Hooks &hooks = {});

// Names the program to Qt and to the desktop (so its windows match the menu entry and its
// icon) and gives every window the television icon.
void identifyApplication();

// Prints one line on stderr, opened by the program's name, as every error line of the program is.
// Safe from any thread: it touches nothing but stderr.
void reportError(const QString &what);

// The line for the desktop's connection lost, then the end with exit code 1. Qt's threads may
// find the loss at once: the first to come prints the line, every other waits until it is out.
[[noreturn]] void endForLostDesktop(const QString &what);

} // namespace Startup
