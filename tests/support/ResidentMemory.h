// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

// This process's memory as the kernel counts it (the working set on Windows), in KiB; -1 where
// it cannot be read.
namespace ResidentMemory {

long currentKiB();
long peakKiB();

} // namespace ResidentMemory
