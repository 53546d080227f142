// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "MouseHold.h"
#include "ScaledPicture.h"

#include <QAccessible>
#include <QFrame>
#include <QImage>

class DeviceGrid;

// A picture shown at its natural size, with an optional one-pixel border, that reports the
// mouse as the window's handlers want it: which button, and where relative to itself. The
// picture and the border are drawn on whole device pixels at every scale.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    enum class Border { None, Flat, Sunken };

    explicit PictureBox(QWidget *parent = nullptr);

    // The picture is decoded when the box is shown, unless decodeAhead() did it already, and let
    // go when the box is hidden, so that only what is on screen (and what comes next) is held.
    void setPicture(const ScaledPicture &picture);
    const ScaledPicture &picture() const { return m_picture; }

    // Decodes the picture now, on the calling thread, for the scale and place where the box
    // stands, so that showing it next costs no decoding.
    void decodeAhead();
    // Lets go of a picture decoded ahead for a box that is not going to be shown; a box on
    // screen keeps the picture it shows.
    void discardIfHidden();
    // Whether a decoded picture is held: what the box costs in memory beyond itself.
    bool holdsPicture() const { return !m_image.isNull(); }

    void setBorder(Border border);
    Border border() const { return m_border; }

    // What the box is to a screen reader: a picture unless it is made a button or a link.
    void setAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }
    QAccessible::Role accessibleRole() const { return m_accessibleRole; }

    // The control whose keyboard focus the box shows with a ring: itself unless told otherwise
    // (a frame shows its picture area's).
    void setFocusOwner(const QWidget *owner) { m_focusOwner = owner; }

    // The buttons pressed on the box and not yet released, as of its last mouse event.
    Qt::MouseButtons heldButtons() const { return m_hold.heldButtons(); }

signals:
    // Every press and every release, the releases coming here from the press until the last
    // button is up, wherever the pointer is, in the box's own coordinates.
    void mouseDown(Qt::MouseButton button, QPointF position);
    void mouseUp(Qt::MouseButton button, QPointF position);
    void clicked();
    // Space, Enter or Return on the box while it has the focus: a button's or link's press.
    void pressedByKey();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int borderWidth(const DeviceGrid &grid) const;
    // The device size of the picture in the window, where the box stands now.
    QSize deviceSize() const;

    ScaledPicture m_picture;
    QImage m_image;
    Border m_border = Border::None;
    QAccessible::Role m_accessibleRole = QAccessible::Graphic;
    const QWidget *m_focusOwner = this;
    MouseHold m_hold{*this, [this](Qt::MouseButton button, QPointF position) {
                         emit mouseUp(button, position);
                     }};
};
