// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle whose width, in twips, may be any fraction of a pixel.
class ProgressShape : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressShape(const QColor &colour, QWidget *parent = nullptr);

    void setWidthTwips(float twips);
    float widthTwips() const { return m_widthTwips; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The filled width, rounded to whole device pixels.
    int filledDevicePixels(qreal ratio) const;

    QColor m_colour;
    float m_widthTwips = 0.0F;
};
