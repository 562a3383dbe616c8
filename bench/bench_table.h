// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the table of figures in README.md. Where VYR_BENCH_TABLE names a
// file, each measure appends its row there as a Markdown table row
// ("| operation | floor | ratio | goal |"); scripts/bench-table puts the rows
// into README.md.

#include <string>

#include "bench_verdict.h"

// `ratioText` follows the ratio in its cell ("(74 : 71)"); the goal's cell
// says the verdict: "≤ 2.0", "≤ 2.0 (missed)", "≤ 2.0 (too close to tell)".
void BenchTableRow(const std::string& label, const std::string& floor, double ratio, double goal,
                   const std::string& ratioText, Verdict verdict);
// A figure that is no ratio ("31.2 ms"), reported without a goal.
void BenchTableLine(const std::string& label, const std::string& floor, const std::string& figure);
