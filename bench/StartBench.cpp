// From the start of the process to the first painted month, with the real program on an X server. It goes by the real
// clock, so the month is a full one only in the years that the load covers.

#include "bench/Budget.h"
#include "bench/Loads.h"
#include "bench/WatchedProgram.h"

#include <algorithm>

namespace {

constexpr double TimesBareWindow = 2;
constexpr double FullLoadMilliseconds = 200;
constexpr double FullLoadMegabytes = 40;
constexpr int Rounds = 21;

// Holds the clock's first tick, which comes after 30 seconds, and not its second.
constexpr std::chrono::seconds IdlePeriod{40};
constexpr int TicksInIdlePeriod = 1;

const Path Programs = Path(DAYLOOM_BUILD_DIR) / "bin";

// Dayloom for a user who has this many events and goes straight to them.
struct WatchedDayloom : WatchedProgram {
    explicit WatchedDayloom(int taskCount)
        : WatchedProgram(Programs / "dayloom")
    {
        Desktop().RememberCalendar(LoadFile(Load::Events, taskCount));
    }
};

using StartUp = WatchedProgram::StartUp;

StartUp MedianOf(std::vector<StartUp> starts)
{
    std::ranges::sort(starts, {}, &StartUp::Milliseconds);
    return starts[starts.size() / 2];
}

// The two take turns, so that whatever else the machine is doing slows both alike.
std::optional<std::pair<StartUp, StartUp>> CompareStarts(benchmark::State& state, WatchedProgram& first,
                                                         WatchedProgram& second)
{
    std::vector<StartUp> firstStarts;
    std::vector<StartUp> secondStarts;
    const auto measure = [](WatchedProgram& program, std::vector<StartUp>& starts) {
        const std::optional<StartUp> start = program.MeasureStart();
        if (start)
            starts.push_back(*start);
        return start.has_value();
    };

    bool isSound = first.Settle() && second.Settle();
    while (isSound && state.KeepRunning())
        isSound = measure(first, firstStarts) && measure(second, secondStarts);
    if (!isSound) {
        state.SkipWithError("A program did not show its window.");
        return std::nullopt;
    }
    return std::pair(MedianOf(firstStarts), MedianOf(secondStarts));
}

void StartEmptyAgainstBareWindow(benchmark::State& state)
{
    WatchedProgram bareWindow(Programs / "bare_window");
    WatchedDayloom emptyCalendar(0);
    if (const auto starts = CompareStarts(state, bareWindow, emptyCalendar)) {
        const auto& [bare, empty] = *starts;
        state.counters["ms"] = empty.Milliseconds;
        AddFigure(state, "times", empty.Milliseconds / bare.Milliseconds, TimesBareWindow);
    }
}
BENCHMARK(StartEmptyAgainstBareWindow)->Iterations(Rounds);

void StartFullBeyondEmpty(benchmark::State& state)
{
    WatchedDayloom emptyCalendar(0);
    WatchedDayloom fullCalendar(FullLoad);
    if (const auto starts = CompareStarts(state, emptyCalendar, fullCalendar)) {
        const auto& [empty, full] = *starts;
        AddFigure(state, "ms", full.Milliseconds - empty.Milliseconds, FullLoadMilliseconds);
        AddFigure(state, "MB", full.Megabytes - empty.Megabytes, FullLoadMegabytes);
    }
}
BENCHMARK(StartFullBeyondEmpty)->Iterations(Rounds);

void StayIdle(benchmark::State& state)
{
    WatchedDayloom dayloom(SmallLoad);
    if (!dayloom.Settle())
        state.SkipWithError("The program does not come to rest.");
    while (state.KeepRunning())
        AddFigure(state, "wakes", dayloom.CountWakings(IdlePeriod), TicksInIdlePeriod);
}
BENCHMARK(StayIdle)->Iterations(1);

} // namespace
