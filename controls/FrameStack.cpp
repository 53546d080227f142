// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "FrameStack.h"

#include "PictureBox.h"

FrameStack::FrameStack(QWidget *parent)
    : QWidget(parent)
{
    // Tab only: a click on the picture leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

PictureBox *FrameStack::shown() const
{
    const auto frames = findChildren<PictureBox *>(QString(), Qt::FindDirectChildrenOnly);
    for (PictureBox *frame : frames) {
        if (!frame->isHidden())
            return frame;
    }
    return nullptr;
}

void FrameStack::focusInEvent(QFocusEvent *event)
{
    // The ring is drawn by the frame on show, over the picture.
    if (PictureBox *frame = shown())
        frame->update();
    QWidget::focusInEvent(event);
}

void FrameStack::focusOutEvent(QFocusEvent *event)
{
    if (PictureBox *frame = shown())
        frame->update();
    QWidget::focusOutEvent(event);
}
