// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: an icon engine of the program's own, so that no icon goes through QPixmapCache.
// Behaviour: below. Seen on: Qt 6.4 (Debian 12). Not measured on a newer Qt, so unguarded.
// Shown by: the benchmark's 60 s idle wake-ups (bench, section on wake-ups).
// Upstream: none found.

#pragma once

#include "ScaledPicture.h"

#include <QIconEngine>
#include <QImage>

#include <array>

// An icon drawn from a picture's 1x or 2x drawing or both, each decoded the first time a size
// needs it. A size is the smallest drawing that covers it, made smaller, or the largest as it
// is, as Qt's own icons do; but unlike those it keeps nothing in QPixmapCache, whose clean-up
// timer would wake the program half a minute later.
class PictureIconEngine : public QIconEngine
{
public:
    enum Drawing { OneX = 1, TwoX = 2 };
    Q_DECLARE_FLAGS(Drawings, Drawing)

    PictureIconEngine(ScaledPicture picture, QSize oneX, Drawings drawings);

    QIconEngine *clone() const override;
    QString key() const override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;

private:
    // The drawing that serves a size in device pixels.
    Drawing drawingFor(QSize size) const;
    QSize drawingSize(Drawing drawing) const;
    const QImage &image(Drawing drawing);

    ScaledPicture m_picture;
    QSize m_oneX;
    Drawings m_drawings;
    std::array<QImage, 2> m_images;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PictureIconEngine::Drawings)
