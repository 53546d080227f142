// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Stats.h"

#include <algorithm>
#include <cmath>

namespace Stats {

// Computes order statistics over lists in any order: median and percentile sort their own copy, so
// the caller's list keeps its order, and an empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto rank
        = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(values.size())));
    // Ranks count from 1. For 5 values, p = 99 gives ceil(4.95) = 5, the largest; p = 0 gives 0,
    // which the clamp lifts to 1.
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

} // namespace Stats
