// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "UiFont.h"

#include <QStringList>

namespace UiFont {

namespace {
// 8.25 pt at 96 dpi; set in pixels so that it follows the window's scale, not the screen's dpi.
constexpr int kPixelSize = 11;
} // namespace

QFont font(Weight weight, Decoration decoration)
{
    QFont font;
    // Windows maps the first to its TrueType twin; elsewhere Liberation Sans keeps the metrics.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kPixelSize);
    font.setBold(weight == Weight::Bold);
    font.setUnderline(decoration == Decoration::Underline);
    return font;
}

} // namespace UiFont
