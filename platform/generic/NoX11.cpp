// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// What a platform without an X server answers: no window of ours is destroyed behind our back.

#include "ForeignDestroy.h"

bool ForeignDestroy::destroys(const QByteArray &, void *, const QWindow &)
{
    return false;
}
