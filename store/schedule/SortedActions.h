#pragma once

#include "store/schedule/VitalTaskInfo.h"

enum class ActionSortMode { Priority, GoalDate, Status };

// One entry of a sorted list of action items.
struct TSortedActions {
    const TVitalTaskInfo* Task;
    ActionSortMode SortMode;

    bool operator<(const TSortedActions& other) const;
    bool operator==(const TSortedActions& other) const;
};
