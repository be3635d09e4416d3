/*
 * Builds calendars for the benchmarks from task numbers alone, with no randomness, so that a
 * number gives the same task in each run. A mixed task starts as the event of its number and is
 * then recast by kind. MakeLoad gives the tasks in memory; LoadFile writes them once for each load
 * and count, and hands out the same file after that.
 */
#include "bench/Loads.h"

#include "platform/os/Strings.h"
#include "tests/support/plain/Sandbox.h"

#include <map>

namespace {

constexpr int DaysInFourYears = 1461;
constexpr int DayStride = 7919; // A prime, so that neighbouring tasks lie far apart.
constexpr int FirstHour = 8;
constexpr int StartTimeCount = 20;
constexpr int WeeklyEvery = 10;

constexpr int KindCount = 5;
constexpr int AssigneeCount = 50;
constexpr int NotesEvery = 7;
constexpr int LongestSpan = 14;
constexpr int ColorCount = 48;
constexpr int PriorityCount = 3;
constexpr int StatusCount = 4;

TaskRecord EventNumber(int i)
{
    // The remainder is taken before the addition: task 1 lies 7919 % 1461 = 614 days after the
    // first. The stride shares no factor with 1461, so the first 1461 tasks fall on different
    // days.
    const DayNumber day = Date(2024, January, 1) + i * DayStride % DaysInFourYears;
    const int halfHours = i % StartTimeCount;
    // Times are written as HHMM: task 5 starts at (8 + 2) * 100 + 30 = 1030, and the latest start
    // is 1730.
    const int start = (FirstHour + halfHours / 2) * 100 + halfHours % 2 * 30;
    TaskRecord event = Event(Printf("Task number %d", i), day, start, start + 100);
    if (i % WeeklyEvery == 0)
        event.Recurrence = EveryDays(DaysPerWeek);
    return event;
}

// The rotation starts with an event, so that the tasks that repeat weekly are events in both loads.
TaskRecord MixedTaskNumber(int i)
{
    TaskRecord event = EventNumber(i);
    const int round = i / KindCount;
    const DayNumber start = event.StartDate;
    const DayNumber end = start + round % LongestSpan;
    event.Flags = round % ColorCount;

    switch (static_cast<TaskKind>((i + 1) % KindCount)) {
    case TaskKind::Event:
        break;
    case TaskKind::Deadline:
        return Deadline(event.Description, start);
    case TaskKind::Phase: {
        TaskRecord phase = Phase(event.Description, start, end);
        phase.Flags = event.Flags;
        return phase;
    }
    case TaskKind::ActionItem:
        // As 3 and 4 share no factor, twelve rounds in a row bring every pairing of the two
        // shifts.
        return ActionItem(event.Description, start, end,
                          TaskFlag::PriorityA << round % PriorityCount
                              | TaskFlag::BehindSchedule << round % StatusCount);
    case TaskKind::Anniversary:
        return Anniversary(event.Description, start);
    }
    return event;
}

AssignedTask MixedNumber(int i)
{
    TaskRecord task = MixedTaskNumber(i);
    // Seven shares no factor with the five kinds, so notes reach every kind.
    if (i % NotesEvery == 0)
        task.Notes = Printf("Bring the figures for item %d, and ask whether the room has a projector.", i);
    // Each assignee gets a whole round of kinds.
    return {std::move(task), Printf("Person %02d", i / KindCount % AssigneeCount)};
}

} // namespace

std::vector<AssignedTask> MakeLoad(Load load, int taskCount)
{
    std::vector<AssignedTask> tasks;
    tasks.reserve(taskCount);
    for (int i = 0; i < taskCount; ++i)
        tasks.push_back(load == Load::Events ? EventNumber(i) : MixedNumber(i));
    return tasks;
}

const Path& LoadFile(Load load, int taskCount)
{
    static const TempDirectory directory;
    static std::map<std::pair<Load, int>, Path> files;

    // A new key yields an empty path, which marks a file still to be written. Map entries do not
    // move, so references returned earlier stay valid.
    Path& file = files[{load, taskCount}];
    if (file.empty()) {
        file = directory / Printf("%s-%d.DLM", load == Load::Events ? "events" : "mixed", taskCount);
        WriteCalendar(file, MakeLoad(load, taskCount));
    }
    return file;
}
