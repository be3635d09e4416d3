#pragma once

#include <benchmark/benchmark.h>

#include <string>

// The most wall-clock time that one iteration of the benchmark may take.
void SetTimeBudget(benchmark::State& state, double milliseconds);

// A figure that the benchmark has measured itself, and the most that it may be.
void AddFigure(benchmark::State& state, const std::string& unit, double figure, double budget);

// Prints each figure beside its budget, with "ok" or "MISSED".
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    bool AreAllMet() const { return AllMet; }

private:
    void Report(const Run& run);
    void PrintFigure(const Run& run, const std::string& unit, double figure);

    bool AllMet = true;
};
