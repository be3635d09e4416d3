/*
 * Paints an action item either as one agenda line or as a list row of two or more lines. Both rows
 * pick their cells by enumerators that have to keep the order of the Columns tables in the header.
 * Each keeps the day that it was built for, and the elapsed percentage is worked out for that day
 * at painting.
 */
#include "views/actions/ActionRect.h"

#include "views/actions/PercentBar.h"
#include "views/core/RectBuilder.h"

namespace {

constexpr int BarMargin = 4;

// Any status without a case of its own reads as "On schedule".
const char* StatusText(ActionStatus status)
{
    switch (status) {
    case ActionStatus::Overdue:
        return "Overdue";
    case ActionStatus::Due:
        return "Due";
    case ActionStatus::BehindSchedule:
        return "Behind schedule";
    case ActionStatus::AheadOfSchedule:
        return "Ahead of schedule";
    case ActionStatus::Completed:
        return "Completed";
    default:
        return "On schedule";
    }
}

std::string DateText(DayNumber day)
{
    return TJulianDate(day).FormatMDY(day == NoDate);
}

} // namespace

TActionSummRect::TActionSummRect(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key,
                                 const TColumnHdrRect& header, DayNumber day)
    : ListRow(page, area, actions, key, header)
    , Day(day)
{
}

void TActionSummRect::PaintTask(Canvas& canvas, const TVitalTaskInfo& task) const
{
    PaintCell(canvas, PriorityColumn, std::string(1, task.GetPriorityLetter()));
    PaintCell(canvas, PercentColumn, PercentText(ElapsedPercent(task, Day)));
    PaintCell(canvas, StatusColumn, StatusText(task.GetStatusCode()));
    PaintCell(canvas, DescriptionColumn, task.Description);
}

TActionRect::TActionRect(const RectBuilder& page, const TRect& area, RectActions actions, const TVitalTaskInfo& task,
                         const TColumnHdrRect& header, DayNumber today)
    : ListRow(page, area, actions, task.Key(), header)
    , Day(today)
{
    // The second line also holds the bar and the status, so the row grows by at least one line
    // even when the notes are empty.
    Bottom += std::max(RemarkHeight(page.Surface, DescriptionColumn, task.Notes), LineHeight());
}

void TActionRect::PaintTask(Canvas& canvas, const TVitalTaskInfo& task) const
{
    PaintCell(canvas, PriorityColumn, std::string(1, task.GetPriorityLetter()));
    PaintCell(canvas, StartColumn, DateText(task.StartDate));
    PaintCell(canvas, GoalColumn, DateText(task.EndDate));
    PaintCell(canvas, AssigneeColumn, task.Assignee);
    PaintCell(canvas, DescriptionColumn, task.Description);

    PaintRemark(canvas, DescriptionColumn, task.Notes);
    // The constructor measures only the notes, so a status that wrapped could run past the bottom
    // of the row.
    PaintRemark(canvas, AssigneeColumn, StatusText(task.GetStatusCode()), {.WordWrap = false});
    canvas.DrawLine({Left, Bottom - 1}, {Right, Bottom - 1}, GetPen(ColorRole::Lines));
    PaintPercentBar(canvas, ElapsedPercent(task, Day));
}

void TActionRect::PaintPercentBar(Canvas& canvas, int percent) const
{
    // The bar lies one line down, under the two dates, from the left of the start column to the
    // right of the goal column.
    const int top = Top + LineHeight();
    const TRect span = {Column(StartColumn).Left, top, Column(GoalColumn).Right, top + LineHeight() - Fonts.Scaled(1)};
    DrawPercentBar(canvas, span.Inset(Fonts.Scaled(BarMargin), 0), percent, Prefs(), Fonts);
}
