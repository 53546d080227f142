// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AtspiActivation.h"

// The second report is the AT-SPI bridge's own.
void AtspiActivation::tellOnce(QWidget & /*window*/) { }
