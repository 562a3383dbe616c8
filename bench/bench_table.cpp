// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_table.h"

#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <string>

// Both functions turn one measurement into a four-cell Markdown row and append it to the file
// named by the environment, opening and closing it on each call so rows gather in call order.
// Without a usable file they return silently, and the benchmark's console report is unaffected.
void BenchTableRow(const std::string& label, const std::string& floor, double ratio, double goal,
                   const std::string& ratioText, Verdict verdict)
{
    const char* file = std::getenv("VYR_BENCH_TABLE");
    if (file == nullptr || *file == '\0')
        return;
    FILE* out = std::fopen(file, "a");
    if (out == nullptr)
        return;
    char ratioCell[64];
    std::snprintf(ratioCell, sizeof ratioCell, "%.2f", ratio);
    // The inner parentheses make a std::string first; a char array plus a literal would not
    // compile.
    const std::string shown = ratioText.empty() ? std::string(ratioCell) : ratioCell + (" " + ratioText);
    // "≤ 2.0", "≤ 1.15": two decimals where the second is not 0.
    std::string goalCell = "report";
    if (goal > 0) {
        char number[16];
        std::snprintf(number, sizeof number, "%.2f", goal);
        const std::size_t length = std::strlen(number);
        // Drops one zero at most: 2.00 becomes 2.0, while 1.15 stays.
        if (number[length - 1] == '0')
            number[length - 1] = '\0';
        // Empty for a met goal, which then shows the bare limit.
        const std::string said = VerdictText(verdict);
        goalCell = "≤ " + std::string(number) + (said.empty() ? "" : " (" + said + ")");
    }
    std::fprintf(out, "| %s | %s | %s | %s |\n", label.c_str(), floor.c_str(), shown.c_str(), goalCell.c_str());
    std::fclose(out);
}

void BenchTableLine(const std::string& label, const std::string& floor, const std::string& figure)
{
    const char* file = std::getenv("VYR_BENCH_TABLE");
    if (file == nullptr || *file == '\0')
        return;
    FILE* out = std::fopen(file, "a");
    if (out == nullptr)
        return;
    // The last cell is fixed, since no goal is passed in.
    std::fprintf(out, "| %s | %s | %s | report |\n", label.c_str(), floor.c_str(), figure.c_str());
    std::fclose(out);
}
