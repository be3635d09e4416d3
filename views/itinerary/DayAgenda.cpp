/*
 * Sorts the tasks into a day's items, running phases and open actions in one pass, and then lays
 * out rows for the items and actions. GatherDay has to come first, since AddAgendaRows works from
 * its result alone. The phases are only collected here, and whoever builds the page places them.
 */
#include "views/itinerary/DayAgenda.h"

#include "views/actions/ActionList.h"
#include "views/actions/ActionRect.h"
#include "views/core/CalendarContainer.h"
#include "views/itinerary/IVItemRect.h"

namespace {

constexpr auto Scrolling = TColumnHdrRect::Placement::ScrollRow;

bool IsOpenOn(const TVitalTaskInfo& action, DayNumber day)
{
    // An action stays on the list from its start date on, day after day, until it is completed.
    return action.StartDate <= day && action.GetStatusCode() != ActionStatus::Completed;
}

// 0 for a task of the day itself; nothing for one that neither falls on the day nor gives notice by then.
std::optional<int> DaysAhead(const TVitalTaskInfo& task, DayNumber day)
{
    // A phase that began earlier is caught here: one from day 10 to 14 counts as 0 on day 12. One
    // that starts on the day itself gets 0 from the subtraction below.
    if (task.Kind == TaskKind::Phase && task.StartDate < day && task.EndDate >= day)
        return 0;
    const DayNumber next = task.NextOccurrence(day);
    // A negative notice counts as none. With a notice of 3, a task on day 15 appears from day 12
    // on, but not on day 11, when it is 4 days off.
    if (next == NoDate || next - day > std::max<int>(task.PriorNotice, 0))
        return std::nullopt;
    return next - day;
}

void AddItemRows(RectBuilder& page, const DayAgenda& agenda, RectActions actions)
{
    const TColumnHdrRect* header = nullptr;
    if (agenda.HasItems)
        header = &page.AddRow<TColumnHdrRect>(IVItemRect::DayColumns, Scrolling);

    bool isInAdvance = false;
    for (const TDateItem& item : agenda.Items) {
        // The exchange lets only the first advance item add the second header, which relies on the
        // items being sorted by group.
        if (item.Group != 0 && !std::exchange(isInAdvance, true))
            header = &page.AddRow<TColumnHdrRect>(IVItemRect::AdvanceColumns, Scrolling, "Advance Planning");
        // The header is set by now: an item of group 0 has turned HasItems on, and any other group
        // has just added its own.
        page.AddRow<IVItemRect>(actions, item.Key, *header, item.Group);
    }
}

void AddActionRows(RectBuilder& page, const DayAgenda& agenda, RectActions actions)
{
    if (!agenda.HasActions)
        return;
    const auto& header = page.AddRow<TColumnHdrRect>(TActionSummRect::Columns, Scrolling, "Action Item Summary");
    for (const TSortedActions& action : agenda.Actions)
        page.AddRow<TActionSummRect>(actions, action.Task->Key(), header, agenda.Day);
}

} // namespace

DayAgenda GatherDay(const TCalendarContainer& container, DayNumber day)
{
    DayAgenda agenda = {.Day = day};
    ActionList actions(container);

    container.Tasks().ForEach([&](TVitalTaskInfo& task) {
        if (task.Kind == TaskKind::ActionItem) {
            if (IsOpenOn(task, day)) {
                agenda.HasActions = true;
                actions.Add(task);
            }
        } else if (const std::optional<int> ahead = DaysAhead(task, day)) {
            const bool isRunningPhase = *ahead == 0 && task.Kind == TaskKind::Phase;
            agenda.HasItems |= *ahead == 0 && !isRunningPhase;
            if (container.IsShown(task))
                (isRunningPhase ? agenda.Phases : agenda.Items).emplace_back(task, *ahead);
        }
    });

    SortList(agenda.Items);
    SortList(agenda.Phases);
    agenda.Actions = actions.TakeSorted();
    return agenda;
}

void AddAgendaRows(RectBuilder& page, const DayAgenda& agenda, RectActions actions)
{
    AddItemRows(page, agenda, actions);
    AddActionRows(page, agenda, actions);
}
