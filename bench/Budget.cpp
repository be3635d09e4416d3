// Figures and budgets travel from a benchmark to the reporter as counters, named for their unit.

#include "bench/Budget.h"

#include "platform/os/Strings.h"

#include <ostream>

namespace {

constexpr const char* TimeUnit = "ms";
constexpr const char* BudgetPrefix = "budget ";
constexpr double MillisecondsPerSecond = 1000;

} // namespace

void SetTimeBudget(benchmark::State& state, double milliseconds)
{
    // Stored as "budget ms", the name that PrintFigure looks up for the figure "ms".
    state.counters[BudgetPrefix + std::string(TimeUnit)] = milliseconds;
}

void AddFigure(benchmark::State& state, const std::string& unit, double figure, double budget)
{
    state.counters[unit] = figure;
    state.counters[BudgetPrefix + unit] = budget;
}

bool BudgetReporter::ReportContext(const Context& context)
{
    PrintBasicContext(&GetErrorStream(), context);
    return true;
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Repetitions also yield aggregate runs such as means, which are neither printed nor
        // judged.
        if (run.run_type == Run::RT_Iteration)
            Report(run);
    }
}

void BudgetReporter::Report(const Run& run)
{
    // A benchmark that gave up with SkipWithError has measured no time.
    if (run.real_accumulated_time == 0) {
        GetOutputStream() << run.benchmark_name() << " FAILED" << std::endl;
        AllMet = false;
        return;
    }

    // The time per iteration is printed unless the benchmark has set "ms" itself. The accumulated
    // time is in seconds and covers all iterations: 0.5 over 10 of them gives 50 ms.
    if (!run.counters.contains(TimeUnit))
        PrintFigure(run, TimeUnit, run.real_accumulated_time * MillisecondsPerSecond / run.iterations);
    for (const auto& [unit, figure] : run.counters) {
        // A budget is printed on the line of its figure, not on one of its own.
        if (!unit.starts_with(BudgetPrefix))
            PrintFigure(run, unit, figure);
    }
}

void BudgetReporter::PrintFigure(const Run& run, const std::string& unit, double figure)
{
    const std::string name = run.run_name.function_name + " " + run.run_name.args + " " + run.report_label;
    std::string line = Printf("%-52s %9.2f %-5s", name.c_str(), figure, unit.c_str());
    if (const auto budget = run.counters.find(BudgetPrefix + unit); budget != run.counters.end()) {
        // A figure equal to its budget meets it. NaN, which the memory functions return when they
        // cannot measure, compares false and so counts as MISSED.
        const bool isMet = figure <= budget->second;
        line += Printf(" budget %6g  %s", budget->second.value, isMet ? "ok" : "MISSED");
        AllMet = AllMet && isMet;
    }
    GetOutputStream() << line << std::endl;
}
