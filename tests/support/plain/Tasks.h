#pragma once

#include "store/engine/DataBase.h"

// Short ways to make tasks and calendars for a test.

DayNumber Date(int year, int month, int day);

// Hours and minutes as one number: 930 is 9:30. -1 is no time.
TaskRecord Event(std::string description, DayNumber day, int start = -1, int end = -1);
TaskRecord Deadline(std::string description, DayNumber day);
TaskRecord Anniversary(std::string description, DayNumber day);
TaskRecord Phase(std::string description, DayNumber start, DayNumber end);
TaskRecord ActionItem(std::string description, DayNumber start, DayNumber goal,
                      uint32_t flags = TaskFlag::PriorityA | TaskFlag::OnSchedule);

RecurrenceRule EveryDays(int days, DayNumber end = NoDate);

struct AssignedTask {
    AssignedTask(TaskRecord task, std::string assignee = {})
        : Task(std::move(task))
        , Assignee(std::move(assignee))
    {
    }

    TaskRecord Task;
    std::string Assignee;
};

// Writes and saves a calendar file. Tasks and assignees get the ids 1, 2, ... in the order they come.
void WriteCalendar(const Path& path, const std::vector<AssignedTask>& tasks, const ViewPrefsRecord& look = {});
// Every task of a calendar file, in id order.
std::vector<AssignedTask> ReadCalendar(const Path& path);

class RecordedErrors : public ErrorSink {
public:
    void ShowDbError(TextId error) override { Errors.push_back(error); }

    std::vector<TextId> Errors;
};
