// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "FocusRing.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void FocusRing::paint(QPainter &painter, const QWidget &owner, const QWidget &drawn,
                      const QRect &inside)
{
    if (!owner.hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(&owner);
    // The window learns of a keyboard move of the focus; a focus given any other way shows none.
    if (!(option.state & QStyle::State_KeyboardFocusChange))
        return;
    option.rect = inside;
    option.backgroundColor = drawn.palette().color(drawn.backgroundRole());
    drawn.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &drawn);
}

bool FocusRing::isPressKey(const QKeyEvent &event)
{
    if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}
