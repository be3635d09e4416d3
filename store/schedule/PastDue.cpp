#include "store/schedule/PastDue.h"

#include "store/schedule/Occurrences.h"

#include <tuple>

namespace {

enum class Fate { Keep, Roll, Delete };

Fate FateOf(const TaskRecord& task, DayNumber today)
{
    if (ShownDate(task.StartDate) >= today)
        return Fate::Keep;

    const bool recurs =
        MethodOf(task.Recurrence) != RecurrenceMethod::Once && task.Recurrence.LastDayUpTo(today) == today;
    switch (task.Kind) {
    case TaskKind::Event:
    case TaskKind::Deadline:
        return recurs ? Fate::Roll : Fate::Delete;
    case TaskKind::Phase:
        return ShownDate(task.EndDate) < today ? Fate::Delete : Fate::Keep;
    default:
        return Fate::Keep;
    }
}

// The start from which the task's rule gives the same dates as before from `cutOff` on, and none earlier; NoDate when
// the coming year has none.
DayNumber RolledStart(const TaskRecord& task, DayNumber cutOff)
{
    const RecurrenceRule& rule = task.Recurrence;
    const DayNumber limit = rule.LastDayUpTo(TJulianDate(cutOff).PlusYears(1).Julian());
    const DayNumber next = Occurrences(rule, task.StartDate, limit).Next(cutOff);
    const TJulianDate from(task.StartDate);
    const TJulianDate to(next);

    switch (MethodOf(rule)) {
    case RecurrenceMethod::Days:
    case RecurrenceMethod::Months:
        return next;
    // A yearly rule is read from the start: 28 February cannot stand for the 29th, nor a fourth Friday for the last.
    case RecurrenceMethod::YearlyByDate:
        return to.GetDay() == from.GetDay() ? next : NoDate;
    case RecurrenceMethod::YearlyByWeekday:
        return to.WeekdayCode() == from.WeekdayCode() ? next : NoDate;
    default:
        return cutOff;
    }
}

TimeValue SameTimeOn(DayNumber day, TimeValue value)
{
    const TEnhTime time(value);
    return time.IsPresent() ? MakeTimeValue(TJulianDate(day), time.Hour(), time.Minute()) : NoTime;
}

} // namespace

bool RollRecurringTask(TDataBase& database, TaskRecord task, DayNumber cutOff)
{
    const DayNumber start = RolledStart(task, cutOff);
    if (start == NoDate)
        return true;

    // The times move too, because a stored time is read as the one nearest to the start date.
    task.StartDate = start;
    task.StartTime = SameTimeOn(start, task.StartTime);
    task.EndTime = SameTimeOn(start, task.EndTime);
    return database.UpdateRecord(task);
}

void DeletePastDue(TDataBase& database, DayNumber today)
{
    std::vector<RecordId> ended;
    std::vector<TaskRecord> recurring;
    database.ForEachTask([&](TaskRecord&& task, const std::string&) {
        const Fate fate = FateOf(task, today);
        if (fate == Fate::Delete)
            ended.push_back(task.Id);
        else if (fate == Fate::Roll)
            recurring.push_back(std::move(task));
    });

    // The database tells the user of a failure, and the other tasks are still dealt with.
    std::ignore = database.Batch([&] {
        for (const RecordId id : ended)
            std::ignore = database.DeleteRecord<TaskRecord>(id);
        for (TaskRecord& task : recurring)
            RollRecurringTask(database, std::move(task), today);
    });
}
