#pragma once
// The rows of the table of figures in README.md. Where VYR_BENCH_TABLE names a
// file, each measure appends its row there as a Markdown table row
// ("| operation | floor | ratio | goal |"); scripts/bench-table puts the rows
// into README.md.

#include <string>

// `ratioText` follows the ratio in its cell ("(74 : 71)"); the goal is
// judged on `judged` where it is given (the larger of two ratios), else on the ratio.
void BenchTableRow(const std::string& label, const std::string& floor, double ratio, double goal,
                   const std::string& ratioText = {}, double judged = -1);
