/*
 * Reduces an open database to plain vectors that compare with ==, so that two readings of a
 * calendar can be set against each other. It also walks the dates of each task in an index, and
 * makes one fixed edit that ends in a save. A broken expectation goes through Require, which
 * aborts the process, and that is how a fuzzer notices it.
 */
#pragma once

// What the calendar targets check: everything that a calendar holds, read through the database as the program reads it.

#include "store/schedule/TaskIndex.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/plain/Tasks.h"

#include <utility>
#include <vector>

struct Contents {
    std::vector<TaskRecord> Tasks;
    std::vector<AssigneeRecord> Assignees;
    std::vector<std::pair<RecordId, RecordId>> Links;

    bool operator==(const Contents&) const = default;
};

inline Contents ReadEverything(TDataBase& database)
{
    using enum TDataBase::Direction;

    Contents contents = {.Assignees = database.ReadAssignees()};
    for (auto task = database.Navigate<TaskRecord>(First); task; task = database.Navigate<TaskRecord>(Next)) {
        contents.Tasks.push_back(*task);
        // ReadLinked is given no task. It goes by the one that Navigate last stopped at, so this
        // loop must finish before the outer one moves on.
        for (auto linked = database.ReadLinked(First); linked; linked = database.ReadLinked(Next))
            contents.Links.emplace_back(task->Id, linked->Id);
    }
    return contents;
}

inline void ExpandEveryTask(const TaskIndex& tasks)
{
    // A rule without an end date would otherwise be followed without end.
    constexpr int mostDatesFollowed = 50;

    for (const TVitalTaskInfo& task : tasks) {
        DayNumber day = task.NextOccurrence(NoDate);
        for (int followed = 0; day != NoDate && followed < mostDatesFollowed; ++followed) {
            Require(task.OccursOn(day));
            // NextOccurrence may return the very day it is given, so the search resumes one day
            // later.
            day = task.NextOccurrence(day + 1);
        }
        std::ignore = task.NextOccurrence(Today());
        std::ignore = task.GetStartTimeText() + task.GetEndTimeText();
    }
}

// Deletes the first task, adds a task and an assignee with a link between them, and saves.
inline void Change(TDataBase& database)
{
    using enum TDataBase::Direction;

    // An empty calendar has no first task, and then the edit only adds.
    if (const auto first = database.Navigate<TaskRecord>(First))
        Require(database.DeleteRecord<TaskRecord>(first->Id));
    TaskRecord task = Deadline("Added", Today());
    AssigneeRecord assignee = {.Name = "Added"};
    Require(database.InsertRecord(task) && database.InsertRecord(assignee));
    // Both records go in first, because the link uses the ids that they hold after insertion.
    database.AddLink(task.Id, assignee.Id);
    Require(database.Save());
}
