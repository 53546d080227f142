// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ExpectedTips.h"

#include <QTest>

namespace ExpectedTips {

void addRows(Windows windows)
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");
    QTest::newRow("banner: go to the maker's site") << "imgTralvik"
                                                    << "Перейти на сайт создателя";
    QTest::newRow("time label: elapsed and total time") << "lblLength"
                                                        << "Прошло времени / Всего времени";
    if (windows == Windows::MainWindow)
        return;
    QTest::newRow("site link: opens my site") << "lblWWW"
                                              << "Щелкните по этой ссылке для открытия моего сайта";
    QTest::newRow("mail link: sends me a letter")
        << "lblEMail"
        << "Щелкните по этой ссылке для отправки мне письма";
}

} // namespace ExpectedTips
