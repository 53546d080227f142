// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Identity.h"

#include <QString>

// Where the author can be found, as the links show and hand on.
namespace AuthorLinks {

inline const QString kWebAddress = QString::fromLatin1(Identity::kWebAddress);
inline const QString kEMailAddress = QString::fromLatin1(Identity::kEMailAddress);

// Handed on as it stands: the mail program fills in the subject.
inline QString mailTarget()
{
    return QStringLiteral("mailto:") + kEMailAddress + QStringLiteral("?subject=Grimbolt");
}

} // namespace AuthorLinks
