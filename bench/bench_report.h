// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs each operation beside its floor, interleaved: round by round the
// operation and then its floor (the other way round every second round), a
// ratio per round, until at least --rounds=N rounds (default 15) are done and
// every goal's median ratio lies clearly on one side of it, or --max-rounds=N
// (default 101) are; --only=TEXT runs the measures whose label holds TEXT.
// Prints each operation beside its floor with the median ratio, its bounds
// and the goal (met, missed, or too close to tell: see bench_verdict.h), and
// gives each its row of the README's table.

#include <string>
#include <vector>

struct BenchPair {
    std::string label;       // what is measured
    std::string operation;   // benchmark name of the editor's operation
    std::string floor;       // benchmark name of the floor
    double goal;             // ratio goal; 0 = report only
    std::string tableLabel;  // the operation and its floor as the README's table says them
    std::string tableFloor;
};

// Returns the number of goals missed (not counting those too close to tell).
int RunAndReport(int argc, char** argv, const std::vector<BenchPair>& pairs);
