/*
 * Paints an agenda row in one of two column layouts, chosen by DaysAhead. A row for the day shows
 * times or an occasion, then the assignee, the description and the notes, while an advance notice
 * stays at one line. The constructor and PaintTask must agree on this, since the height is fixed
 * before anything is painted.
 */
#include "views/itinerary/IVItemRect.h"

#include "platform/os/Strings.h"
#include "views/core/CalendarContainer.h"
#include "views/core/RectBuilder.h"

IVItemRect::IVItemRect(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key,
                       const TColumnHdrRect& header, int daysAhead)
    : ListRow(page, area, actions, key, header)
    , DaysAhead(daysAhead)
{
    // Measured with the same column and text that PaintRemark uses, or the notes would not fit the
    // row. A task that is no longer found leaves the row at its basic height.
    if (const TVitalTaskInfo* task = DaysAhead == 0 ? FindTask() : nullptr)
        Bottom += RemarkHeight(page.Surface, DescriptionColumn, task->Notes);
}

void IVItemRect::PaintTask(Canvas& canvas, const TVitalTaskInfo& task) const
{
    if (DaysAhead != 0) {
        PaintAdvanceNotice(canvas, task);
        return;
    }
    if (task.Kind == TaskKind::Event)
        PaintTimes(canvas, task);
    else
        PaintOccasion(canvas, task);
    PaintCell(canvas, AssigneeColumn, task.Assignee);
    PaintCell(canvas, DescriptionColumn, task.Description);
    PaintRemark(canvas, DescriptionColumn, task.Notes);
}

void IVItemRect::PaintAdvanceNotice(Canvas& canvas, const TVitalTaskInfo& task) const
{
    PaintCell(canvas, RemainingColumn, Printf("%d day(s)", DaysAhead));
    PaintCell(canvas, AdvanceAssigneeColumn, task.Assignee);
    PaintCell(canvas, AdvanceDescriptionColumn, task.Description);
}

void IVItemRect::PaintTimes(Canvas& canvas, const TVitalTaskInfo& event) const
{
    const bool isMilitary = Container.UsesMilitaryTime();
    std::string start = event.StartTime.Format(isMilitary);
    // The alarm mark needs a time to stand before, so an event without a start gets none.
    if (!start.empty() && event.HasAlarm())
        start.insert(0, "! ");

    if (start.empty() && event.IsKeyEvent()) {
        const Color face = TaskColor(event);
        canvas.FillRect(Column(StartColumn).Inset(1, 0), face);
        canvas.DrawText("Key Event", Column(StartColumn).Inset(TextGap(), 0), Fonts[FontRole::Label], InkOn(face));
    }
    PaintCell(canvas, StartColumn, start);
    PaintCell(canvas, StopColumn, event.EndTime.Format(isMilitary));
}

void IVItemRect::PaintOccasion(Canvas& canvas, const TVitalTaskInfo& task) const
{
    // GatherDay keeps action items and the day's phases out of the items, so whatever is neither
    // an event nor an anniversary reads as a deadline.
    const std::string_view occasion =
        task.Kind == TaskKind::Anniversary ? AnniversaryTypes[task.GetAnniversaryType()] : "Deadline";
    // One text runs across the Start and Stop cells. Neither goes through PaintCell, so the
    // separator after them is drawn separately.
    const TRect span = {Column(StartColumn).Left, Top, Column(StopColumn).Right, Bottom};
    DrawRectText(canvas, occasion, span.Inset(TextGap(), 0), FontRole::LabelItalic, OwnGround(), {Align::Center});
    PaintSeparator(canvas, StopColumn);
}
