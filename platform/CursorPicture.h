// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: the hand cursor's picture and hot spot handed over as each platform takes them.
// Behaviour: below. Seen on: Qt 6.4 (Debian 12, and the static Qt under Wine) and
// Qt 6.8 (Debian 13); still needed on 6.8, so unguarded.
// Shown by: tst_xcursor, tst_wayland (the hand tests), tst_scale under Wine.
// Upstream: none found.

#pragma once

// How the platform takes a cursor's picture. xcb hands the picture's pixels and the hot spot in
// them to the X server as they are. Qt's Wayland plugin sends the picture with its device pixel
// ratio as the buffer scale and the hot spot in the surface's coordinates, and its Windows
// plugin scales a picture of ratio 1 up by the scale factor.
namespace CursorPicture {

// Whether a cursor's picture carries its device pixel ratio, with the hot spot in
// device-independent pixels; otherwise both are in device pixels.
bool carriesRatio();

} // namespace CursorPicture
