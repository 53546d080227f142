// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// A desktop with neither X11 nor Windows: the owner that Qt gives a dialog is all its task bar
// goes by, and a cursor's picture is in device pixels.

#include "CursorPicture.h"
#include "DesktopHints.h"

void DesktopHints::keepOffTaskbar(QWidget *) { }

bool CursorPicture::carriesRatio()
{
    return false;
}
