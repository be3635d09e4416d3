#include "bench/Budget.h"
#include "bench/Loads.h"
#include "tests/support/plain/Sandbox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const Sandbox sandbox;
    const ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
    const FixedClock clock(BenchmarkNow);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    const QApplication application(argc, argv);

    BudgetReporter reporter;
    const size_t count = benchmark::RunSpecifiedBenchmarks(&reporter);
    return count > 0 && reporter.AreAllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
