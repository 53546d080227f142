// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>

// A picture shown at its natural size, with an optional one-pixel border, that reports the
// mouse as the window's handlers want it: which button, and where relative to itself.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    enum class Border { None, Flat, Sunken };

    explicit PictureBox(QWidget *parent = nullptr);

    // The picture is decoded when the box is shown and let go when it is hidden, so hidden
    // frames cost nothing.
    void setPicturePath(const QString &path);
    QString picturePath() const { return m_picturePath; }
    QPixmap pixmap() const { return m_pixmap; }

    void setBorder(Border border);
    Border border() const { return m_border; }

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

private:
    void loadPicture();
    void releasePicture();

    QString m_picturePath;
    QPixmap m_pixmap;
    bool m_pictureLoaded = false;
    Border m_border = Border::None;
};
