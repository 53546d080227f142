// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

// This process's memory as the kernel counts it (the working set on Windows), in KiB; -1 where
// it cannot be read.
namespace ResidentMemory {

long currentKiB();
long peakKiB();
// What the C heap has handed out and not been given back, in KiB; -1 where it cannot be read.
// Unlike the resident memory, it drops as soon as a block is freed, whatever the allocator keeps.
long heapInUseKiB();

} // namespace ResidentMemory
