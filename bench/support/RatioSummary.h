#pragma once
// Runs the registered benchmarks and prints, after the usual table, each figure
// as a ratio of two benchmarks of the same run against its target, and each
// time that has a budget against it.

#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string figure;    // what the ratio says, e.g. "load / bare inflate"
    std::string measured;  // benchmark name, e.g. "BM_Load/8000"
    std::string reference; // benchmark name it is divided by
    double target;         // the ratio must stay at or below this
};

// A time one benchmark must stay within.
struct Budget {
    std::string measured; // benchmark name
    double seconds;
};

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios, const std::vector<Budget>& budgets = {});

// Ratios t(2N)/t(N) for each benchmark named, at n and 2n.
std::vector<Ratio> linearRatios(const std::vector<std::string>& names, int n, double target);

} // namespace bench
