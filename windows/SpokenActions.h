// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ControlFace.h"

#include <QAccessible>

// The actions the windows' controls offer a screen reader, named in the windows' own words.
namespace SpokenActions {

// A left click at the centre: what presses a button or opens a link, as `role` says.
ControlFace::MouseAction pressAction(QAccessible::Role role);
// A right click at the centre: what opens the cartoon's menu over a picture.
ControlFace::MouseAction menuAction();

} // namespace SpokenActions
