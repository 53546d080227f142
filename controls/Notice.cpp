// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Notice.h"

Notice::Notice(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Notice::tell(const QString &text)
{
    // Coming on is what is told; a name that changes reaches Qt 6.4's AT-SPI clients without
    // the new name.
    hide();
    setAccessibleName(text);
    show();
}
