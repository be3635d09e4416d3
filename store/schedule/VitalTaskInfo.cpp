/*
 * Turns a stored task record into the summary that views read. The constructor brings the dates
 * into range and expands the recurrence; counting and indexing then step through the occurrences
 * with NextOccurrence. Priority, status, colour and anniversary type are decoded from the shared
 * Flags word at each call, so a mark set by MarkIfDue shows in the next GetStatusCode.
 */
#include "store/schedule/VitalTaskInfo.h"

// The base is built before Dates, so the recurrence is expanded from the StartDate already brought
// into range, not from the raw one in the record.
TVitalTaskInfo::TVitalTaskInfo(FileId source, TaskRecord record, std::string assignee, DayNumber today)
    : VTI_REC{.Id = record.Id,
              .Kind = record.Kind,
              .PriorNotice = record.PriorNotice,
              .Flags = record.Flags,
              .StartDate = ShownDate(record.StartDate),
              .EndDate = ShownDate(record.EndDate),
              .StartTime = TEnhTime(record.StartTime),
              .EndTime = TEnhTime(record.EndTime),
              .Description = std::move(record.Description),
              .Notes = std::move(record.Notes),
              .Assignee = std::move(assignee)}
    , Source(source)
    , Dates(ExpandRecurrence(record.Recurrence, StartDate, today))
{
}

int TVitalTaskInfo::OccurrenceCount() const
{
    int count = 0;
    for (DayNumber day = NextOccurrence(StartDate); day != NoDate; day = NextOccurrence(day + 1))
        ++count;
    return count;
}

DayNumber TVitalTaskInfo::OccurrenceAt(int index) const
{
    // Index 2 takes two steps past the first occurrence; an index beyond the last one ends at
    // NoDate.
    DayNumber day = NextOccurrence(StartDate);
    for (; index > 0 && day != NoDate; --index)
        day = NextOccurrence(day + 1);
    return day;
}

std::string TVitalTaskInfo::GetStartTimeText() const
{
    return StartTime.Format();
}

std::string TVitalTaskInfo::GetEndTimeText() const
{
    return EndTime.Format();
}

char TVitalTaskInfo::GetPriorityLetter() const
{
    // A wins when both bits are set, and a task with neither is a C.
    if (Flags & TaskFlag::PriorityA)
        return 'A';
    return Flags & TaskFlag::PriorityB ? 'B' : 'C';
}

ActionStatus TVitalTaskInfo::GetStatusCode() const
{
    // The first match wins, so the order of the rows matters: a task flagged both Completed and
    // Overdue reads as Completed.
    static constexpr std::pair<uint32_t, ActionStatus> byPrecedence[] = {
        {TaskFlag::Completed, ActionStatus::Completed},
        {TaskFlag::Overdue, ActionStatus::Overdue},
        {TaskFlag::Due, ActionStatus::Due},
        {TaskFlag::AheadOfSchedule, ActionStatus::AheadOfSchedule},
        {TaskFlag::OnSchedule, ActionStatus::OnSchedule},
        {TaskFlag::BehindSchedule, ActionStatus::BehindSchedule},
    };
    for (const auto& [flag, status] : byPrecedence) {
        if (Flags & flag)
            return status;
    }
    return ActionStatus::None;
}

int TVitalTaskInfo::GetColorIndex() const
{
    return static_cast<int>(Flags & TaskFlag::ColorMask);
}

int TVitalTaskInfo::GetAnniversaryType() const
{
    // The remainder stays a valid index into AnniversaryTypes whatever the flags hold.
    return static_cast<int>(Flags % AnniversaryTypes.size());
}

void TVitalTaskInfo::MarkIfDue(DayNumber today)
{
    // Bits are only added: an item marked Due one day and Overdue the next carries both, and
    // GetStatusCode reports Overdue.
    if (today == EndDate)
        Flags |= TaskFlag::Due;
    else if (today > EndDate)
        Flags |= TaskFlag::Overdue;
}
