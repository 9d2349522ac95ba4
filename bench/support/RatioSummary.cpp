#include "RatioSummary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace bench {

namespace {

// The console table, plus the time per iteration of every plain run.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> secondsPerIteration;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                secondsPerIteration[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
    }
};

void printRatios(const std::map<std::string, double>& times, const std::vector<Ratio>& ratios)
{
    if (ratios.empty())
        return;
    std::printf("\n%-44s %12s %12s %8s %8s\n", "figure", "measured us", "reference us", "ratio", "target");
    for (const Ratio& r : ratios) {
        const auto m = times.find(r.measured);
        const auto ref = times.find(r.reference);
        if (m == times.end() || ref == times.end() || ref->second <= 0) {
            std::printf("%-44s %12s %12s %8s %8.2f  not run\n", r.figure.c_str(), "-", "-", "-", r.target);
            continue;
        }
        const double ratio = m->second / ref->second;
        std::printf("%-44s %12.1f %12.1f %8.2f %8.2f  %s\n", r.figure.c_str(), m->second * 1e6, ref->second * 1e6,
                    ratio, r.target, ratio <= r.target ? "ok" : "MISSED");
    }
    std::fflush(stdout);
}

void printBudgets(const std::map<std::string, double>& times, const std::vector<Budget>& budgets)
{
    if (budgets.empty())
        return;
    std::printf("\n%-44s %12s %12s\n", "benchmark", "measured ms", "budget ms");
    for (const Budget& b : budgets) {
        const auto m = times.find(b.measured);
        if (m == times.end()) {
            std::printf("%-44s %12s %12.1f  not run\n", b.measured.c_str(), "-", b.seconds * 1e3);
            continue;
        }
        std::printf("%-44s %12.2f %12.1f  %s\n", b.measured.c_str(), m->second * 1e3, b.seconds * 1e3,
                    m->second <= b.seconds ? "ok" : "MISSED");
    }
    std::fflush(stdout);
}

} // namespace

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios, const std::vector<Budget>& budgets)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter.secondsPerIteration, ratios);
    printBudgets(reporter.secondsPerIteration, budgets);
    return 0;
}

std::vector<Ratio> linearRatios(const std::vector<std::string>& names, int n, double target)
{
    std::vector<Ratio> out;
    // Appends, not "/" + number: GCC 12 at -O3 reports a false -Wrestrict for a
    // string literal joined to a temporary string.
    const std::string small = std::string("/").append(std::to_string(n));
    const std::string large = std::string("/").append(std::to_string(2 * n));
    for (const std::string& name : names)
        out.push_back({name + " t(2N)/t(N)", name + large, name + small, target});
    return out;
}

} // namespace bench
