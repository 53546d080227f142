// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Startup.h"

int main(int argc, char *argv[])
{
    return Startup::run(argc, argv);
}
