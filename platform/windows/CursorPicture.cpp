// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "CursorPicture.h"

namespace CursorPicture {

bool carriesRatio()
{
    return true;
}

} // namespace CursorPicture
