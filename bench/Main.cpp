/*
 * Runs the chosen benchmarks under a fixed clock, and tells through the exit code whether their
 * budgets were met.
 */
#include "bench/Budget.h"
#include "bench/Loads.h"
#include "tests/support/ui/OffscreenApplication.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    const OffscreenApplication application(argc, argv);
    const FixedClock clock(BenchmarkNow);

    BudgetReporter reporter;
    const size_t count = benchmark::RunSpecifiedBenchmarks(&reporter);
    // A filter that matches no benchmark fails too.
    return count > 0 && reporter.AreAllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
