/*
 * Builds the action list from the top of the page down: titles, a header that stays fixed, then a
 * row for each item. The items are gathered, filtered and sorted anew at each build.
 */
#include "views/actions/ActionView.h"

#include "views/actions/ActionList.h"
#include "views/actions/ActionRect.h"
#include "views/core/CalendarContainer.h"
#include "views/core/RectBuilder.h"

namespace {

constexpr int RowGap = 1;

} // namespace

TActionView::TActionView(TCalendarContainer& container)
    : TScrollView(container)
    , ItemMenu(MakeTaskMenu())
{
}

void TActionView::BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects)
{
    const DayNumber today = Today();
    RectBuilder page(*this, canvas, fonts, area, rects);

    page.AddTitles(TitleSet::ActionList, today);
    // Narrowed before the header is added, so that the header and the rows leave the same room for
    // the scroll bar.
    page.Free.Right -= ScrollBarWidth;
    const auto& header = page.AddRow<TColumnHdrRect>(TActionRect::Columns, TColumnHdrRect::Placement::Fixed);

    BeginRows(page);
    for (const TSortedActions& action : GatherActions()) {
        page.AddRow<TActionRect>(RectActions{&ItemBalloon, ItemMenu}, *action.Task, header, today);
        page.Free.Top += fonts.Scaled(RowGap);
    }
}

std::vector<TSortedActions> TActionView::GatherActions() const
{
    ActionList actions(Container);
    Container.Tasks().ForEach([&](TVitalTaskInfo& task) {
        if (task.Kind == TaskKind::ActionItem)
            actions.Add(task);
    });
    return actions.TakeSorted();
}
