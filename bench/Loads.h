#pragma once

#include "platform/os/Clock.h"
#include "tests/support/plain/Tasks.h"

// The clock stands at this time while the benchmarks run.
constexpr LocalTime BenchmarkNow = {2026, 12, 26, 12};

constexpr int SmallLoad = 1000;
constexpr int LargeLoad = 10000;
constexpr int FullLoad = MaxRecordId;

enum class Load {
    // Events of an hour, spread over 2024 to 2027 and over the working day. Every tenth repeats weekly.
    Events,
    // The same dates, with the five kinds in rotation, 50 assignees and notes on every seventh task.
    Mixed,
};

std::vector<AssignedTask> MakeLoad(Load load, int taskCount);

// The load as a saved calendar, written when it is first asked for. A benchmark that changes it works on a copy.
const Path& LoadFile(Load load, int taskCount);
