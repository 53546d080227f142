/*
 * Draws a solid bar from a width in twips, which the setter stores and the paint handler converts
 * again.
 */
#include "ProgressShape.h"

#include "Layout.h"

#include <QPainter>

#include <cmath>

ProgressShape::ProgressShape(const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
{
}

void ProgressShape::setWidthTwips(float twips)
{
    if (twips == m_widthTwips)
        return;
    m_widthTwips = twips;
    // The widget covers whole pixels; paintEvent fills it to the nearest device pixel.
    const double pixels = twips / Layout::kTwipsPerPixel;
    // Rounding up keeps a partly covered last pixel inside the widget.
    resize(static_cast<int>(std::ceil(pixels)), height());
    setVisible(pixels > 0.0);
    update();
}

void ProgressShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    // At ratio 2, 25 twips is 3.33 device pixels, rounded to 3, so 1.5 is filled.
    const double pixels = std::round(m_widthTwips / Layout::kTwipsPerPixel * ratio) / ratio;
    painter.fillRect(QRectF(0.0, 0.0, pixels, height()), m_colour);
}
