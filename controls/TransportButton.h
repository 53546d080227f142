// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PictureBox.h"

// Play, Pause or Stop: a picture in a one-pixel border, flat at rest, and the rule of its press
// and release, all of it here. The window's mouseDown handler calls press(), its mouseUp
// handler release(), and carries out the button's command when release() says so.
// - From the press the button is sunken, until the last mouse button is up: pressed with two
//   buttons, it stays sunken through the first release, and only the last one counts.
// - That release counts when its X is not greater than the button's width and its Y not
//   greater than its height, in twips from the button's top-left corner, wherever the pointer
//   went meanwhile. There is no lower bound: a release left of or above the button counts too.
class TransportButton : public PictureBox
{
    Q_OBJECT

public:
    explicit TransportButton(QWidget *parent = nullptr);

    void press();
    // A release at `position`, relative to the button: true when it is the last one and counts.
    // A press made other than with the mouse does what a release over the button does here.
    bool release(QPointF position);
};
