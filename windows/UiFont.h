// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The classic 8.25 pt sans serif of the program's texts, or the closest font this system has.
namespace UiFont {

enum class Weight { Regular, Bold };
enum class Decoration { None, Underline };

QFont font(Weight weight, Decoration decoration = Decoration::None);

} // namespace UiFont
