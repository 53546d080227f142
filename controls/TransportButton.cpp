// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "TransportButton.h"

#include "Twips.h"

TransportButton::TransportButton(QWidget *parent)
    : PictureBox(parent)
{
    setBorder(Border::Flat);
    setAccessibleRole(QAccessible::Button);
}

void TransportButton::press()
{
    setBorder(Border::Sunken);
}

bool TransportButton::release(QPointF position)
{
    if (heldButtons() != Qt::NoButton)
        return false;
    setBorder(Border::Flat);
    return Placement::toTwips(position.x()) <= Placement::toTwips(width())
           && Placement::toTwips(position.y()) <= Placement::toTwips(height());
}
