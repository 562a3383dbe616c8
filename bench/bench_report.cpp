// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_report.h"

#include "bench_table.h"
#include "bench_verdict.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>

namespace {

// Collects the real time per iteration of every run, and prints nothing of its own.
class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();  // in the run's time unit (ns)
    }
    std::map<std::string, double> times;
};

// One run of one benchmark, found by its whole name; its time per iteration.
double RunOne(const std::string& name)
{
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, "^" + name + "$");
    const auto found = collector.times.find(name);
    if (found == collector.times.end()) {
        std::fprintf(stderr, "no benchmark named %s\n", name.c_str());
        std::exit(2);
    }
    return found->second;
}

struct Measure {
    std::vector<double> operation, floor, ratios;
    // A goal is settled once the median's bounds lie on one side of it; a report has none to settle.
    bool Settled(double goal) const { return Judge(ratios, goal).verdict != Verdict::TooClose; }
};

std::string TextFlag(int& argc, char** argv, const char* name)
{
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=') {
            std::string value = argv[i] + length + 1;
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return value;
        }
    return {};
}

int Flag(int& argc, char** argv, const char* name, int fallback)
{
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=') {
            const int value = std::atoi(argv[i] + length + 1);
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return value;
        }
    return fallback;
}

}  // namespace

int RunAndReport(int argc, char** argv, const std::vector<BenchPair>& allPairs)
{
    // --only=TEXT: the measures whose label holds TEXT.
    const std::string only = TextFlag(argc, argv, "--only");
    std::vector<BenchPair> pairs;
    std::copy_if(allPairs.begin(), allPairs.end(), std::back_inserter(pairs),
                 [&](const BenchPair& p) { return p.label.find(only) != std::string::npos; });
    const int minRounds = std::max(3, Flag(argc, argv, "--rounds", 15));
    const int maxRounds = std::max(minRounds, Flag(argc, argv, "--max-rounds", 101));
    // Many short runs instead of a few long ones, so that each round is brief
    // and the machine's drift falls on both sides of a pair alike.
    std::vector<char*> args(argv, argv + argc);
    std::string minTime = "--benchmark_min_time=0.05";
    const bool timeGiven = std::any_of(args.begin() + 1, args.end(),
                                       [](const char* a) { return std::strncmp(a, "--benchmark_min_time", 20) == 0; });
    if (!timeGiven)
        args.push_back(minTime.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    // Round by round, each operation and then its floor (the other way round
    // every second round), each pair's ratio taken within the round.
    std::vector<Measure> measures(pairs.size());
    int rounds = 0;
    for (; rounds < maxRounds; ++rounds) {
        WatchLoad();
        bool settled = rounds >= minRounds;
        for (std::size_t i = 0; i < pairs.size(); ++i)
            settled = settled && measures[i].Settled(pairs[i].goal);
        if (settled)
            break;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (rounds >= minRounds && measures[i].Settled(pairs[i].goal))
                continue;
            double op = 0, fl = 0;
            if (rounds % 2 == 0) {
                op = RunOne(pairs[i].operation);
                fl = RunOne(pairs[i].floor);
            } else {
                fl = RunOne(pairs[i].floor);
                op = RunOne(pairs[i].operation);
            }
            measures[i].operation.push_back(op);
            measures[i].floor.push_back(fl);
            measures[i].ratios.push_back(op / fl);
        }
    }

    std::printf("each operation beside its floor, interleaved: median ratio of the pairs (99 %% bounds)\n");
    std::printf("%-40s %10s %10s %7s %13s %7s %6s\n", "operation", "editor ns", "floor ns", "ratio", "bounds", "goal",
                "pairs");
    int missed = 0, close = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const BenchPair& p = pairs[i];
        const Measure& m = measures[i];
        Judged judged = Judge(m.ratios, p.goal);
        judged.verdict = UnderLoad(judged.verdict);
        missed += judged.verdict == Verdict::Missed ? 1 : 0;
        close += judged.verdict == Verdict::TooClose ? 1 : 0;
        char goal[16] = "report";
        if (p.goal > 0)
            std::snprintf(goal, sizeof goal, "<=%.1f", p.goal);
        char bounds[32];
        std::snprintf(bounds, sizeof bounds, "%.2f-%.2f", judged.low, judged.high);
        std::printf("%-40s %10.0f %10.0f %7.2f %13s %7s %6zu%s\n", p.label.c_str(), MedianOf(m.operation),
                    MedianOf(m.floor), judged.median, bounds, goal, m.ratios.size(),
                    ConsoleVerdict(judged.verdict).c_str());
        BenchTableRow(p.tableLabel, p.tableFloor, judged.median, p.goal, {}, judged.verdict);
    }
    if (close > 0)
        std::printf("%d goal(s) too close to tell\n", close);
    return missed;
}
