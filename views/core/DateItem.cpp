/*
 * Copies a task's sort fields, so that sorting needs no lookups, and compares two items by them.
 */
#include "views/core/DateItem.h"

#include <tuple>

TDateItem::TDateItem(const TVitalTaskInfo& task, int group, ItemOrder sortMode)
    : Key(task.Key())
    , Kind(task.Kind)
    , StartTime(task.StartTime.IsPresent() ? task.StartTime.MinuteOfDay() : 0)
    , StartDate(task.StartDate)
    , Assignee(task.Assignee)
    , Group(group)
    , SortMode(sortMode)
{
}

bool TDateItem::operator<(const TDateItem& other) const
{
    // The mode of the left item decides, so the items of one list must share it for the order to
    // be consistent.
    switch (SortMode) {
    case ItemOrder::ByDate:
        return StartDate < other.StartDate;
    case ItemOrder::ByAssignee:
        return std::tie(Assignee, StartDate) < std::tie(other.Assignee, other.StartDate);
    default:
        return std::tie(Group, Kind, StartTime, StartDate)
               < std::tie(other.Group, other.Kind, other.StartTime, other.StartDate);
    }
}
