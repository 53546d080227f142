// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// One built-in picture, drawn at 1x and at 2x from the same source, and the rule for which of
// the two serves a device pixel ratio.
class ScaledPicture
{
public:
    ScaledPicture() = default;
    ScaledPicture(QString oneX, QString twoX);

    bool isNull() const { return m_oneX.isEmpty(); }
    QStringList paths() const { return {m_oneX, m_twoX}; }

    // 1x up to a ratio of 1, 2x above it: between 1 and 2 the 2x picture scaled down keeps the
    // drawing's edges, where the 1x one scaled up would blur them.
    const QString &path(qreal ratio) const;

    // The picture for `ratio`, decoded and, where the device size is not its own, smoothly
    // scaled to it. Through QImage, so no cache keeps it once its user lets it go.
    QImage image(QSize deviceSize, qreal ratio) const;

private:
    QString m_oneX;
    QString m_twoX;
};
