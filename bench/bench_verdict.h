// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verdict on a goal, from the ratios of pairs measured side by side (an
// operation and its floor in the same round): the median ratio, the bounds
// within which the true median lies at about 99 %, and whether those bounds
// lie wholly on one side of the goal. A median whose bounds straddle the goal
// is "too close to tell", whichever side it falls on, so a run on a noisy
// machine gives that verdict rather than one that flips from run to run.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

enum class Verdict { Report, Met, Missed, TooClose };

struct Judged {
    double median = 0;
    double low = 0, high = 0;  // the bounds of the median
    Verdict verdict = Verdict::Report;
};

inline double MedianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The order statistics n/2 -+ 1.29 sqrt(n) of n ratios: the sign test's
// interval for the median at about 99 %. The rounds are looked at after each
// one, so the wider interval keeps the chance of settling on the wrong side
// small over many looks.
inline std::pair<double, double> MedianBounds(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const double n = static_cast<double>(values.size());
    const double spread = 1.29 * std::sqrt(n);
    const auto lo = static_cast<std::size_t>(std::max(0.0, std::floor(n / 2 - spread)));
    const auto hi = static_cast<std::size_t>(std::min(n - 1, std::max(0.0, std::ceil(n / 2 + spread) - 1)));
    return {values[lo], values[hi]};
}

// `goal` 0: a figure reported without a goal.
inline Judged Judge(const std::vector<double>& ratios, double goal)
{
    Judged j;
    j.median = MedianOf(ratios);
    std::tie(j.low, j.high) = MedianBounds(ratios);
    if (goal > 0)
        j.verdict = j.high <= goal ? Verdict::Met : j.low > goal ? Verdict::Missed : Verdict::TooClose;
    return j;
}

// What the console and the README's table say after the goal.
inline const char* VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Missed: return "missed";
    case Verdict::TooClose: return "too close to tell";
    case Verdict::Report:
    case Verdict::Met: break;
    }
    return "";
}
