#pragma once
// Runs the registered benchmarks and prints each operation beside its floor
// with the ratio and the goal.

#include <string>
#include <vector>

struct BenchPair {
    std::string label;      // what is measured
    std::string operation;  // benchmark name of the editor's operation
    std::string floor;      // benchmark name of the floor
    double goal;            // ratio goal; 0 = report only
};

// Returns the number of goals missed.
int RunAndReport(int argc, char** argv, const std::vector<BenchPair>& pairs);
