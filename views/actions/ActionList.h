#pragma once

#include "store/schedule/SortedActions.h"

class TCalendarContainer;

// Collects the action items of one layout. It points into the task indexes, so it must not outlast the layout.
class ActionList {
public:
    explicit ActionList(const TCalendarContainer& container);

    // Leaves out an item that the filter tree hides, and marks any other if it is due or overdue today.
    void Add(TVitalTaskInfo& item);
    // In the order that the view settings ask for.
    std::vector<TSortedActions> TakeSorted();

private:
    const TCalendarContainer& Container;
    const DayNumber MarkingDay = Today();
    std::vector<TSortedActions> Items;
};
