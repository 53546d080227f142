// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ScaledPicture.h"

#include <QFrame>
#include <QImage>

#include <future>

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

    // The picture is decoded when the box is shown and let go when it is hidden, so hidden
    // frames cost nothing.
    void setPicture(const ScaledPicture &picture);
    const ScaledPicture &picture() const { return m_picture; }

    // Decodes the picture for the current scale on a worker thread, so that showing the box
    // next needs no decoding; discard() lets go of it again if the box stays hidden.
    void prepare();
    void discard();

    void setBorder(Border border);
    Border border() const { return m_border; }

    // The buttons pressed on the box and not yet released, as of its last mouse event.
    Qt::MouseButtons heldButtons() const { return m_heldButtons; }

signals:
    void mouseDown(Qt::MouseButton button, QPointF position);
    void mouseUp(Qt::MouseButton button, QPointF position);
    void clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Keeps the mouse's events coming here until the last button is up.
    void holdMouse();
    void letGoOfMouse();
    int borderWidth(const DeviceGrid &grid) const;
    // The device size of the picture in the window, where the box stands now.
    QSize deviceSize() const;
    void takePrepared();

    ScaledPicture m_picture;
    QImage m_image;
    std::future<QImage> m_prepared;
    Border m_border = Border::None;
    Qt::MouseButtons m_heldButtons = Qt::NoButton;
    bool m_holdingMouse = false;
};
