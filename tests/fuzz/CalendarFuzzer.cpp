// Takes any bytes as a calendar file: opens it, reads everything and expands every task. Then it changes and saves the
// file, which must read back as it stood.

#include "platform/os/SystemCalls.h"
#include "store/schedule/TaskIndex.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"

#include <cstdlib>

namespace {

using enum TDataBase::Direction;

// Waiting for the disk would take most of the time.
class UnflushedSystem : public SystemCalls {
public:
    int Sync(int /*descriptor*/) override { return 0; }

private:
    Override Installed{*this};
};

struct Contents {
    std::vector<TaskRecord> Tasks;
    std::vector<AssigneeRecord> Assignees;
    std::vector<std::pair<RecordId, RecordId>> Links;

    bool operator==(const Contents&) const = default;
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

Contents ReadEverything(TDataBase& database)
{
    Contents contents = {.Assignees = database.ReadAssignees()};
    for (auto task = database.Navigate<TaskRecord>(First); task; task = database.Navigate<TaskRecord>(Next)) {
        contents.Tasks.push_back(*task);
        for (auto linked = database.ReadLinked(First); linked; linked = database.ReadLinked(Next))
            contents.Links.emplace_back(task->Id, linked->Id);
    }
    return contents;
}

void ExpandEveryTask(TDataBase& database)
{
    constexpr int mostDatesFollowed = 50;

    TaskIndex tasks;
    Require(tasks.Load(database, OwnFile) && tasks.size() == database.TaskCount());
    for (const TVitalTaskInfo& task : tasks) {
        DayNumber day = task.NextOccurrence(NoDate);
        for (int followed = 0; day != NoDate && followed < mostDatesFollowed; ++followed) {
            Require(task.OccursOn(day));
            day = task.NextOccurrence(day + 1);
        }
        std::ignore = task.NextOccurrence(Today());
        std::ignore = task.GetStartTimeText() + task.GetEndTimeText();
    }
}

void Change(TDataBase& database)
{
    if (const auto first = database.Navigate<TaskRecord>(First))
        Require(database.DeleteRecord<TaskRecord>(first->Id));
    TaskRecord task = Deadline("Added", Today());
    AssigneeRecord assignee = {.Name = "Added"};
    Require(database.InsertRecord(task) && database.InsertRecord(assignee));
    database.AddLink(task.Id, assignee.Id);
    Require(database.Save());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Sandbox sandbox;
    const FixedClock clock({2026, 12, 26});
    UnflushedSystem system;
    const Path path = sandbox.Home / "fuzzed.DLM";
    const std::string bytes(data, data + size);
    std::filesystem::remove(path);
    WriteFile(path, bytes);

    RecordedErrors errors;
    TDataBase database(path, errors);
    if (!database.Open(TDataBase::OpenMode::ReadOnly))
        return 0;
    const bool isOutdated = database.Header().Stamp.IsOutdated();
    const Contents found = ReadEverything(database);
    ExpandEveryTask(database);

    Require(database.Open(TDataBase::OpenMode::ReadWrite) && ReadEverything(database) == found);
    Require(isOutdated || ReadFile(path) == bytes);
    Change(database);
    const Contents changed = ReadEverything(database);
    Require(database.Open(TDataBase::OpenMode::ReadOnly) && ReadEverything(database) == changed);
    Require(errors.Errors.empty());
    return 0;
}
