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
inline const QString kWindowKeys
    = QStringLiteral("Пробел: играть или пауза. Tab: кнопки. ") + kMenuKeys;
// What the cartoon is doing, told as it changes.
inline const QString kStatePlaying = QStringLiteral("Играет");
inline const QString kStatePaused = QStringLiteral("Пауза");
inline const QString kStateStopped = QStringLiteral("Остановлен");
inline const QString kStateEnded = QStringLiteral("Мульт окончен");
// What a screen reader says of the player's controls beyond their captions and tips.
inline const QString kPictureName = kTitle;
inline QString pictureDescription(int number, int count)
{
    return QStringLiteral("кадр %1 из %2").arg(number).arg(count);
}
inline const QString kBannerName = kBannerTip;
inline const QString kLengthName = kLengthTip;
inline const QString kProgressName = QStringLiteral("Ход мульта");
inline QString progressValue(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}
inline const QString kPressActionName = QStringLiteral("Нажать");
inline const QString kPressButtonDescription = QStringLiteral("Нажимает кнопку");
inline const QString kPressLinkDescription = QStringLiteral("Открывает ссылку");
inline const QString kMenuActionName = QStringLiteral("Меню");
inline const QString kMenuActionDescription = QStringLiteral("Открывает меню мульта");

// The About dialog.
inline const QString kAboutCaption = QStringLiteral("О мульте ") + kQuotedTitle;
inline const QString kAboutTitle = QStringLiteral("Название мульта: ") + kQuotedTitle;
inline const QString kAboutDescription = QStringLiteral(
    "Описание мульта: о том, как иногда не следует ходить в... э-э-э... Ну, в общем, после "
    "просмотра все поймете...:)");
inline const QString kWWWTip = QStringLiteral("Щелкните по этой ссылке для открытия моего сайта");
inline const QString kEMailTip = QStringLiteral("Щелкните по этой ссылке для отправки мне письма");
inline const QString kOk = QStringLiteral("OK");
inline const QString kTelevisionName = QStringLiteral("Телевизор");

} // namespace Texts
