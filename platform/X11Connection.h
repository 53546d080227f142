// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

// The program's connection to the X server, the one Qt opened.
namespace X11Connection {

// The xcb error that broke the connection (1: the server went away); 0 while it holds, and off
// X11. Safe from any thread once it has been asked on the main thread.
int error();

} // namespace X11Connection
