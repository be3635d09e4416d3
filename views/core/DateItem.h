#pragma once

#include "store/schedule/VitalTaskInfo.h"

#include <algorithm>

enum class ItemOrder {
    WithinDay, // By group, kind, time of day and start date.
    ByDate,
    ByAssignee, // Then by start date.
};

// A task's place in a sorted list.
struct TDateItem {
    explicit TDateItem(const TVitalTaskInfo& task, int group = 0, ItemOrder sortMode = ItemOrder::WithinDay);

    bool operator<(const TDateItem& other) const;

    TaskKey Key;
    TaskKind Kind;
    int StartTime;       // The minute of the day; none counts as midnight, so that the start date decides.
    DayNumber StartDate; // Of a recurring task, its first date.
    std::string Assignee;
    int Group;
    ItemOrder SortMode;
};

// Sorts a list that was filled in index order. Of equal entries, the one added later comes first.
template<class Entry>
void SortList(std::vector<Entry>& list)
{
    std::reverse(list.begin(), list.end());
    std::stable_sort(list.begin(), list.end());
}
