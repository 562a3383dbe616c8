#include "bench_table.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void BenchTableRow(const std::string& label, const std::string& floor, double ratio, double goal,
                   const std::string& ratioText)
{
    const char* file = std::getenv("VYR_BENCH_TABLE");
    if (file == nullptr || *file == '\0')
        return;
    FILE* out = std::fopen(file, "a");
    if (out == nullptr)
        return;
    char ratioCell[64];
    std::snprintf(ratioCell, sizeof ratioCell, "%.2f", ratio);
    const std::string shown = ratioText.empty() ? std::string(ratioCell) : ratioCell + (" " + ratioText);
    char goalCell[48] = "report";
    if (goal > 0)
        std::snprintf(goalCell, sizeof goalCell, "≤ %.*f%s", goal * 10 == std::floor(goal * 10) ? 1 : 2, goal,
                      ratio <= goal ? "" : " (missed)");
    std::fprintf(out, "| %s | %s | %s | %s |\n", label.c_str(), floor.c_str(), shown.c_str(), goalCell);
    std::fclose(out);
}
