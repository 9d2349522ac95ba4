/*
 * Runs the benchmarks through a reporter that passes every report on to the library's default
 * display reporter and records each run's time per iteration by name. runWithRatios reads the
 * output format before the library consumes its flags. After the runs it prints the ratio table
 * and then the budget table from those recorded times, on standard output or standard error.
 */
#include "RatioSummary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace bench {

namespace {

// Shows the runs as the benchmark flags ask (--benchmark_format), and keeps the
// time per iteration of every plain run for the figures printed after them.
class RecordingReporter : public benchmark::BenchmarkReporter {
public:
    // Holds real seconds per iteration by benchmark name. For example, 0.5 s over 50 iterations is
    // stored as 0.01 under "BM_Load/8000"; aggregate runs and runs with no iterations are not
    // stored.
    std::map<std::string, double> secondsPerIteration;

    bool ReportContext(const Context& context) override
    {
        // Passes on the streams the library gave this reporter, so the shown table goes where it
        // would without the recording.
        shown_->SetOutputStream(&GetOutputStream());
        shown_->SetErrorStream(&GetErrorStream());
        return shown_->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        shown_->ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                secondsPerIteration[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
    }

    void Finalize() override { shown_->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_{benchmark::CreateDefaultDisplayReporter()};
};

// The figures follow the console table on standard output; with another format
// (json, csv) they go to standard error so the machine-readable output stays whole.
bool consoleFormat(int argc, char** argv)
{
    const std::string flag = "--benchmark_format=";
    bool console = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // This is a prefix test, and the last such flag wins; any value other than "console" turns
        // the console format off.
        if (arg.rfind(flag, 0) == 0)
            console = arg.substr(flag.size()) == "console";
    }
    return console;
}

void printRatios(std::FILE* out, const std::map<std::string, double>& times, const std::vector<Ratio>& ratios)
{
    if (ratios.empty())
        return;
    std::fprintf(out, "\n%-44s %12s %12s %8s %8s\n", "figure", "measured us", "reference us", "ratio", "target");
    for (const Ratio& r : ratios) {
        const auto m = times.find(r.measured);
        const auto ref = times.find(r.reference);
        // A missing name or a reference time of zero prints "not run" instead of dividing.
        if (m == times.end() || ref == times.end() || ref->second <= 0) {
            std::fprintf(out, "%-44s %12s %12s %8s %8.2f  not run\n", r.figure.c_str(), "-", "-", "-", r.target);
            continue;
        }
        // For example, 21 ms measured over a 10 ms reference gives 2.10, which is "ok" against a
        // target of 2.3.
        const double ratio = m->second / ref->second;
        std::fprintf(out, "%-44s %12.1f %12.1f %8.2f %8.2f  %s\n", r.figure.c_str(), m->second * 1e6, ref->second * 1e6,
                     ratio, r.target, ratio <= r.target ? "ok" : "MISSED");
    }
    std::fflush(out);
}

void printBudgets(std::FILE* out, const std::map<std::string, double>& times, const std::vector<Budget>& budgets)
{
    if (budgets.empty())
        return;
    std::fprintf(out, "\n%-44s %12s %12s\n", "benchmark", "measured ms", "budget ms");
    for (const Budget& b : budgets) {
        const auto m = times.find(b.measured);
        if (m == times.end()) {
            std::fprintf(out, "%-44s %12s %12.1f  not run\n", b.measured.c_str(), "-", b.seconds * 1e3);
            continue;
        }
        // Seconds are shown as milliseconds, so 0.012 s against a 0.010 s budget prints 12.00,
        // 10.0 and "MISSED".
        std::fprintf(out, "%-44s %12.2f %12.1f  %s\n", b.measured.c_str(), m->second * 1e3, b.seconds * 1e3,
                     m->second <= b.seconds ? "ok" : "MISSED");
    }
    std::fflush(out);
}

} // namespace

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios, const std::vector<Budget>& budgets)
{
    // This is chosen before Initialize, which removes the flags it recognizes from argv.
    std::FILE* figures = consoleFormat(argc, argv) ? stdout : stderr;
    benchmark::Initialize(&argc, argv);
    // Any argument left unrecognized stops the program with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Printed after Shutdown, so the figures follow the whole table.
    printRatios(figures, reporter.secondsPerIteration, ratios);
    printBudgets(figures, reporter.secondsPerIteration, budgets);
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
