/*
 * Sorts the samples once, then reads percentiles, maximum and budget share off the sorted order.
 */
#include "distribution.h"

#include <algorithm>
#include <cmath>

Distribution Distribution::of(std::vector<double> samples, double budget)
{
    Distribution result;
    if (samples.empty())
        return result;
    std::sort(samples.begin(), samples.end());
    const auto rank = [&samples](double percent) {
        // Of 4 samples, p90 takes rank ceil(3.6) = 4, at index 3. The lower limit of 1 keeps the
        // subtraction from wrapping.
        const auto index = std::size_t(std::ceil(percent / 100.0 * double(samples.size())));
        return samples[std::clamp<std::size_t>(index, 1, samples.size()) - 1];
    };
    result.count = samples.size();
    result.p50 = rank(50);
    result.p90 = rank(90);
    result.p99 = rank(99);
    result.max = samples.back();
    // A sample equal to the budget isn't under it: 10, 16 and 20 against 16 give 1 of 3, or 33.3
    // %.
    const auto under = std::lower_bound(samples.begin(), samples.end(), budget) - samples.begin();
    result.percentUnderBudget = 100.0 * double(under) / double(samples.size());
    return result;
}

QString Distribution::text(double budget) const
{
    return QStringLiteral("p50 %1  p90 %2  p99 %3  max %4  under %5 ms %6 %")
        .arg(p50, 0, 'f', 2)
        .arg(p90, 0, 'f', 2)
        .arg(p99, 0, 'f', 2)
        .arg(max, 0, 'f', 2)
        .arg(budget, 0, 'g', 3)
        .arg(percentUnderBudget, 0, 'f', 1);
}
