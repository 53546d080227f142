// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

// Where the progress bar is drawn, in logical pixels, and in what colour: the tests' own copy of
// the layout, for the suites that find the bar in pixels.
namespace ProgressBarLayout {

inline constexpr int kTop = 206;
inline constexpr int kHeight = 11;
inline constexpr int kMiddleRow = kTop + kHeight / 2;
// As wide as the window when full.
inline constexpr int kFullWidth = 224;
inline const QColor kColour{0, 0, 255};

} // namespace ProgressBarLayout
