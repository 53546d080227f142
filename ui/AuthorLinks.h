// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where the author can be found. Both sit on reserved example domains, so a click never
// reaches a real person's site or mailbox.
namespace AuthorLinks {

inline const QString kWebAddress = QStringLiteral("http://kavardashka.example");
inline const QString kEMailAddress = QStringLiteral("avtor@example.com");

// Handed on as it stands: the mail program fills in the subject.
inline QString mailTarget()
{
    return QStringLiteral("mailto:") + kEMailAddress + QStringLiteral("?subject=Grimbolt");
}

} // namespace AuthorLinks
