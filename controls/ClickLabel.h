// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QLabel>

// A text label that reports a left click made and released on it, and, as a link does, Space,
// Enter or Return while it has the keyboard focus (which only Tab gives it).
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

    // A link, to a screen reader.
    QAccessible::Role accessibleRole() const { return QAccessible::Link; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
