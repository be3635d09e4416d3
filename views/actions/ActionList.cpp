/*
 * Filters action items, marks those that are due and hands the list over sorted.
 */
#include "views/actions/ActionList.h"

#include "views/core/CalendarContainer.h"
#include "views/core/DateItem.h"

ActionList::ActionList(const TCalendarContainer& container)
    : Container(container)
{
}

void ActionList::Add(TVitalTaskInfo& item)
{
    if (!Container.PassesFilterTree(item))
        return;
    item.MarkIfDue(MarkingDay);
    Items.push_back({&item, Container.Prefs().SortMode()});
}

std::vector<TSortedActions> ActionList::TakeSorted()
{
    SortList(Items);
    // Items is a member, so returning it without the move would copy it.
    return std::move(Items);
}
