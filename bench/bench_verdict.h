// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verdict on a goal, from the ratios of pairs measured side by side (an
// operation and its floor in the same round): the median ratio, the bounds
// within which the true median lies at about 99 %, and whether those bounds
// lie wholly on one side of the goal. A median whose bounds straddle the goal
// is "too close to tell", whichever side it falls on, so a run on a noisy
// machine gives that verdict rather than one that flips from run to run.
//
// A time measured while the machine is busy with more than half its cores is
// mostly the wait for a processor, and its ratios spread so far that any
// verdict on it would be chance: such a goal is "not judged", with the load
// said, rather than met or missed.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

enum class Verdict { Report, Met, Missed, TooClose, NotJudged };

// The machine's 1-minute load average and its processors, the load being the
// highest seen so far in this run (sampled at each look).
struct MachineLoad {
    double average = 0;
    long cores = 1;
};

inline MachineLoad WatchLoad()
{
    static double highest = 0;
    double now[1] = {0};
    if (::getloadavg(now, 1) == 1)
        highest = std::max(highest, now[0]);
    return {highest, std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN))};
}

inline bool TooLoaded(const MachineLoad& load)
{
    return load.average > static_cast<double>(load.cores) / 2;
}

// A timed goal's verdict as it is reported: not judged when the machine was
// loaded above half its cores at any look during the run.
inline Verdict UnderLoad(Verdict verdict)
{
    return verdict != Verdict::Report && TooLoaded(WatchLoad()) ? Verdict::NotJudged : verdict;
}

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
inline std::string VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Missed: return "missed";
    case Verdict::TooClose: return "too close to tell";
    case Verdict::NotJudged: {
        const MachineLoad load = WatchLoad();
        char text[96];
        std::snprintf(text, sizeof text, "not judged: machine loaded (load %.1f on %ld cores)", load.average,
                      load.cores);
        return text;
    }
    case Verdict::Report:
    case Verdict::Met: break;
    }
    return "";
}

// The same after a console line: "  MISSED", "  (too close to tell)", "  (not judged: ...)".
inline std::string ConsoleVerdict(Verdict verdict)
{
    if (verdict == Verdict::Missed)
        return "  MISSED";
    const std::string text = VerdictText(verdict);
    return text.empty() ? text : "  (" + text + ")";
}
