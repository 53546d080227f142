// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// Words for a screen reader alone: nothing on screen, a notification that comes on with each
// new text, which a screen reader speaks wherever the focus is.
class Notice : public QWidget
{
    Q_OBJECT

public:
    explicit Notice(QWidget *parent = nullptr);

    void tell(const QString &text);
};
