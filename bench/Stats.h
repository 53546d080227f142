// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

// Order statistics: on a noisy machine medians and high percentiles say more than means.
namespace Stats {

double median(std::vector<double> values);

// Nearest-rank percentile, `p` in [0, 100]; 0 for no values.
double percentile(std::vector<double> values, double p);

double maximum(const std::vector<double> &values);

} // namespace Stats
