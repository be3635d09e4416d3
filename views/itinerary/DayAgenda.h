#pragma once

#include "views/core/DateItem.h"
#include "views/core/RectBuilder.h"

// What the itinerary and the zoomed day list for a day, filtered and sorted. It must not outlast the layout.
struct DayAgenda {
    DayNumber Day = NoDate;
    // The day's own tasks, then those that give notice. An item's group is how many days ahead it is.
    std::vector<TDateItem> Items;
    std::vector<TDateItem> Phases; // Those that are running.
    std::vector<TSortedActions> Actions;

    // Hidden tasks count too, so that a bare header shows that the filters are hiding something.
    bool HasItems = false;
    bool HasActions = false;
};

DayAgenda GatherDay(const TCalendarContainer& container, DayNumber day);

// The items and the actions under their headers, from the top of what is free on the page.
void AddAgendaRows(RectBuilder& page, const DayAgenda& agenda, RectActions actions);
