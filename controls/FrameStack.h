// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class PictureBox;

// The picture area: the cartoon's frames, one on show at a time, as one control. A screen
// reader meets one graphic whichever frame shows, the keyboard one stop in the Tab order, where
// the Menu key opens the menu; the frames inside take the mouse as they always have.
class FrameStack : public QWidget
{
    Q_OBJECT

public:
    explicit FrameStack(QWidget *parent = nullptr);

    // The frame on show, or nullptr while none is.
    PictureBox *shown() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
