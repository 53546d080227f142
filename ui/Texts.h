// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Identity.h"

#include <QString>

// Every text the windows show or hand to a screen reader, in one place.
namespace Texts {

inline const QString kTitle = QString::fromUtf8(Identity::kTitle);
inline const QString kQuotedTitle = QLatin1Char('"') + kTitle + QLatin1Char('"');

// The player window.
inline const QString kMainCaption = kTitle;
inline const QString kBannerTip = QStringLiteral("Перейти на сайт создателя");
inline const QString kLengthTip = QStringLiteral("Прошло времени / Всего времени");
inline const QString kPopupTitle = QStringLiteral("popup");
inline const QString kAboutItem = QStringLiteral("&О Мульте");
inline const QString kPlayName = QStringLiteral("Играть");
inline const QString kPauseName = QStringLiteral("Пауза");
inline const QString kStopName = QStringLiteral("Стоп");
inline const QString kPlayKeys
    = QStringLiteral("Клавиши: пробел, «Воспроизведение», «Воспроизведение/пауза»");
inline const QString kPauseKeys
    = QStringLiteral("Клавиши: пробел, «Пауза», «Воспроизведение/пауза»");
inline const QString kStopKeys = QStringLiteral("Клавиша «Стоп»");
inline const QString kMenuKeys = QStringLiteral("Меню: клавиша контекстного меню или Shift+F10");

// The About dialog.
inline const QString kAboutCaption = QStringLiteral("О мульте ") + kQuotedTitle;
inline const QString kAboutTitle = QStringLiteral("Название мульта: ") + kQuotedTitle;
inline const QString kAboutDescription = QStringLiteral(
    "Описание мульта: о том, как иногда не следует ходить в... э-э-э... Ну, в общем, после "
    "просмотра все поймете...:)");
inline const QString kWWWTip = QStringLiteral("Щелкните по этой ссылке для открытия моего сайта");
inline const QString kEMailTip = QStringLiteral("Щелкните по этой ссылке для отправки мне письма");
inline const QString kOk = QStringLiteral("OK");

} // namespace Texts
