/*
 * Orders action items by a single number taken from the task according to the sort mode. Equal
 * entries share that number and may be different tasks.
 */
#include "store/schedule/SortedActions.h"

namespace {

// Leaves out the status bits. Priority A (0x2000) comes before B (0x4000) and C (0x8000).
constexpr uint32_t PriorityAndBelow = 0xFFFF;

int SortKey(const TVitalTaskInfo& task, ActionSortMode mode)
{
    switch (mode) {
    case ActionSortMode::Priority:
        return static_cast<int>(task.Flags & PriorityAndBelow);
    case ActionSortMode::GoalDate:
        return task.EndDate;
    case ActionSortMode::Status:
        return static_cast<int>(task.GetStatusCode());
    }
    return 0;
}

} // namespace

bool TSortedActions::operator<(const TSortedActions& other) const
{
    return SortKey(*Task, SortMode) < SortKey(*other.Task, SortMode);
}

bool TSortedActions::operator==(const TSortedActions& other) const
{
    return SortKey(*Task, SortMode) == SortKey(*other.Task, SortMode);
}
