// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ScaledPicture.h"

#include <QByteArrayList>
#include <QCursor>
#include <QIcon>
#include <QSize>
#include <QStringList>

// The pictures built into the program, each at 1x and 2x.
namespace Artwork {

// The television's drawing at 1x, in pixels: the window icon's size and the About dialog's.
inline constexpr QSize kIconSize{32, 32};

ScaledPicture frame(int frame);
ScaledPicture banner();
ScaledPicture play();
ScaledPicture pause();
ScaledPicture stop();
ScaledPicture icon();
ScaledPicture handCursorPicture();
ScaledPicture aboutBackground();

// Every built-in picture file, for checking that the build carries them all.
QStringList allPaths();

// The image formats that the built-in pictures need and this Qt cannot read; empty in a sound
// installation. Cheap: it opens no picture and loads no reader, so a plugin that is there but
// cannot be loaded is not found out here.
QByteArrayList missingReaders();

// The television at both sizes, so that each window takes the one for its own scale.
QIcon windowIcon();
// Only the drawing that `ratio` takes: all that a first window needs to be shown.
QIcon windowIcon(qreal ratio);

// The hand shown over links, for a device pixel ratio, with the hot spot that the cursor file
// itself names, drawn in device pixels and handed over as the platform wants it.
QCursor handCursor(qreal ratio);

} // namespace Artwork
