// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCursor>
#include <QString>
#include <QStringList>

// The pictures built into the program, by resource path.
namespace Artwork {

QString framePath(int frame);
QString bannerPath();
QString playPath();
QString pausePath();
QString stopPath();
QString iconPath();
QString handCursorPath();
QString aboutBackgroundPath();

// Every built-in picture, for checking that the build carries them all.
QStringList allPaths();

// The pictures whose header Qt cannot read; empty in a sound build. Cheap: nothing is decoded.
QStringList unreadable();

// The hand shown over links, with the hot spot that the cursor file itself names.
QCursor handCursor();

} // namespace Artwork
