#include "bench_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Collects the real time per iteration of every run, and prints nothing of its own.
class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            std::string name = run.benchmark_name();
            const auto slash = name.find("_median");
            if (slash != std::string::npos)
                name.resize(slash);
            times[name] = run.GetAdjustedRealTime();  // in the run's time unit (ns)
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int RunAndReport(int argc, char** argv, const std::vector<BenchPair>& pairs)
{
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    int missed = 0;
    std::printf("%-44s %12s %12s %8s %8s\n", "operation", "editor ns", "floor ns", "ratio", "goal");
    for (const auto& p : pairs) {
        const auto op = collector.times.find(p.operation);
        const auto fl = collector.times.find(p.floor);
        if (op == collector.times.end() || fl == collector.times.end())
            continue;
        const double ratio = op->second / fl->second;
        const bool ok = p.goal == 0 || ratio <= p.goal;
        missed += ok ? 0 : 1;
        char goal[16] = "report";
        if (p.goal > 0)
            std::snprintf(goal, sizeof goal, "<=%.1f", p.goal);
        std::printf("%-44s %12.0f %12.0f %8.2f %8s%s\n", p.label.c_str(), op->second, fl->second, ratio, goal,
                    ok ? "" : "  MISSED");
    }
    return missed;
}
