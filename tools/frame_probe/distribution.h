#pragma once

#include <QString>

#include <vector>

// What a run of durations looks like, in milliseconds: nearest-rank
// percentiles (p99 of 100 samples is the 99th smallest) and the share under a
// budget.
struct Distribution {
    std::size_t count = 0;
    double p50 = 0;
    double p90 = 0;
    double p99 = 0;
    double max = 0;
    double percentUnderBudget = 0;

    // All zero for no samples.
    static Distribution of(std::vector<double> samples, double budget);

    // "p50 3.10  p90 4.20  p99 7.90  max 11.30  under 16 ms 100.0 %"
    QString text(double budget) const;
};
