/*
 * Builds task records from a few plain values and carries them to a calendar file and back through
 * TDataBase. WriteCalendar creates the database, inserts tasks and assignees in one batch, sets
 * the view and saves; ReadCalendar opens the file read-only and collects what it holds. A step
 * that fails is reported as a GoogleTest failure.
 */
#include "tests/support/plain/Tasks.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TimeValue TimeOn(DayNumber day, int time)
{
    // 930 gives 930 / 100 = 9 hours and 930 % 100 = 30 minutes. Any negative number gives NoTime.
    return time < 0 ? NoTime : MakeTimeValue(TJulianDate(day), time / 100, time % 100);
}

void InsertTasks(TDataBase& database, const std::vector<AssignedTask>& tasks)
{
    // Holds one record per name, so that two tasks of the same assignee link to the same Id.
    std::map<std::string, AssigneeRecord> assignees;
    // Works on a copy of each task, whose Id the link needs after the insert.
    for (auto [task, name] : tasks) {
        ASSERT_TRUE(database.InsertRecord(task));
        if (name.empty())
            continue;
        const auto [entry, isNew] = assignees.emplace(name, AssigneeRecord{.Name = name});
        // Only the first task with a name inserts the assignee; later ones find the record in the
        // map.
        ASSERT_TRUE(!isNew || database.InsertRecord(entry->second));
        database.AddLink(task.Id, entry->second.Id);
    }
}

} // namespace

DayNumber Date(int year, int month, int day)
{
    return TJulianDate(month, day, year).Julian();
}

TaskRecord Event(std::string description, DayNumber day, int start, int end)
{
    return {.Kind = TaskKind::Event,
            .Description = std::move(description),
            .StartDate = day,
            .StartTime = TimeOn(day, start),
            .EndTime = TimeOn(day, end)};
}

TaskRecord Deadline(std::string description, DayNumber day)
{
    return {.Kind = TaskKind::Deadline, .Description = std::move(description), .StartDate = day};
}

TaskRecord Anniversary(std::string description, DayNumber day)
{
    return {.Kind = TaskKind::Anniversary,
            .Description = std::move(description),
            .Recurrence = {RecurrenceRule::Yearly},
            .StartDate = day};
}

TaskRecord Phase(std::string description, DayNumber start, DayNumber end)
{
    return {.Kind = TaskKind::Phase, .Description = std::move(description), .StartDate = start, .EndDate = end};
}

TaskRecord ActionItem(std::string description, DayNumber start, DayNumber goal, uint32_t flags)
{
    return {.Kind = TaskKind::ActionItem,
            .Description = std::move(description),
            .StartDate = start,
            .EndDate = goal,
            .Flags = flags};
}

RecurrenceRule EveryDays(int days, DayNumber end)
{
    // The interval is narrowed to 16 bits, so days may be 32767 at most.
    return {RecurrenceRule::FixedInterval | RecurrenceRule::IntervalInDays, end, static_cast<int16_t>(days)};
}

void WriteCalendar(const Path& path, const std::vector<AssignedTask>& tasks, const ViewPrefsRecord& look)
{
    RecordedErrors errors;
    TDataBase database(path, errors);
    ASSERT_TRUE(database.Create());

    ASSERT_TRUE(database.Reserve<TaskRecord>(tasks.size()));
    ASSERT_TRUE(database.Batch([&] { InsertTasks(database, tasks); }));
    database.Header().ViewPrefs = look;
    ASSERT_TRUE(database.Save());
}

std::vector<AssignedTask> ReadCalendar(const Path& path)
{
    RecordedErrors errors;
    TDataBase database(path, errors);
    std::vector<AssignedTask> tasks;
    // Tasks are visited only once the file has opened. After a failure the test goes on, with the
    // tasks collected so far.
    EXPECT_TRUE(database.Open(TDataBase::OpenMode::ReadOnly)
                && database.ForEachTask([&](TaskRecord&& task, const std::string& assignee) {
                       tasks.emplace_back(std::move(task), assignee);
                   }));
    return tasks;
}
