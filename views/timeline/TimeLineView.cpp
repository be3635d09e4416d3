/*
 * Lays out tasks as rows under a ruler of dates and handles moving, zooming and dragging over it.
 * A move or zoom records a start date and a zoom request, drops the columns chosen before and asks
 * for a new layout, in which BuildRects and SetupColumns turn the request into columns. Ruler and
 * task rows share these columns, so bars and dates line up. A layout for the screen must come
 * first, because it sets the Columns that moving, zooming out and layouts for paper read.
 */
#include "views/timeline/TimeLineView.h"

#include "platform/ui/Desktop.h"
#include "views/core/CalendarContainer.h"
#include "views/core/DateItem.h"
#include "views/core/RectBuilder.h"
#include "views/core/StaticRect.h"
#include "views/timeline/ItemRect.h"

TTimeLineView::TTimeLineView(TCalendarContainer& container, ViewKind kind, ZoomLevel zoom)
    : TScrollView(container)
    , RangeMenu(MakeMenu({
          {"Add &Phase...", [this] { CmAddPhase(); }},
          {"Add &Event...", [this] { AddTaskOnCurrentDate(TaskKind::Event); }},
          {"Add &Action Item...", [this] { AddActionItem(DragFrom(), DragTo()); }},
          {"Add &Deadline...", [this] { AddTaskOnCurrentDate(TaskKind::Deadline); }},
          {},
          {"Zoom &In", [this] { CmZoomIn(); }, [this] { return CeZoomIn(); }},
          {"Zoom &Out", [this] { CmZoomOut(); }},
          {"&Zoom Day", [this] { ZoomSelected(); }},
      }))
    , ItemMenu(MakeTaskMenu({
          {},
          {"&Zoom Phase", [this] { CmZoomPhase(); }},
          {"Add &Action Item...", [this] { CmAddActionItem(); }},
      }))
    , TimelineKind(kind)
    , ZoomRequest(zoom)
{
    StartDate = Container.CurrentDate() != NoDate ? Container.CurrentDate() : EarliestPhaseStart();
}

// The search starts from today, so the result is never later: with today at day 100 and phases at
// 90 and 120 it is 90.
DayNumber TTimeLineView::EarliestPhaseStart() const
{
    DayNumber earliest = Today();
    Container.Tasks().ForEach([&](const TVitalTaskInfo& task) {
        if (task.Kind == TaskKind::Phase && task.StartDate != NoDate)
            earliest = std::min(earliest, task.StartDate);
    });
    return earliest;
}

// EndDate is the first day of the last column. With day columns 1 to 10 the next view starts at
// 11; with longer columns it starts inside the old last one, so no days are skipped.
void TTimeLineView::ShowNext()
{
    // The day after a lone month or quarter begins would lead to the same column again.
    const DayNumber next = (Columns->Count() > 1 ? EndDate : Columns->LastDay()) + 1;
    if (next > Container.LastAllowed)
        Beep();
    else
        ShowFrom(next, Columns->Level());
}

// Goes back by the distance from StartDate to EndDate: 100 to 109 leads to 91. A lone column can
// begin before StartDate, which makes the distance negative; the clamp to dayBefore then moves the
// view back. The test against FirstAllowed keeps the bounds of the clamp in order.
void TTimeLineView::ShowPrevious()
{
    const DayNumber dayBefore = Columns->FirstDay() - 1;
    if (dayBefore < Container.FirstAllowed)
        Beep();
    else
        ShowFrom(std::clamp(StartDate - (EndDate - StartDate), Container.FirstAllowed, dayBefore), Columns->Level());
}

void TTimeLineView::ShowDate(const TJulianDate& date)
{
    ShowFrom(date.Julian(), Columns->Level());
}

void TTimeLineView::SetDateRange(DayNumber start, DayNumber end)
{
    TScrollView::SetDateRange(start, end);
    ZoomRequest = ZoomLevel::Automatic;
    // SetupColumns moves EndDate to the start of the last column, so the end asked for is kept
    // apart for the fitting.
    WantedEnd = EndDate;
    Chosen.reset();
}

void TTimeLineView::ShowFrom(DayNumber start, ZoomLevel level)
{
    StartDate = start;
    ZoomRequest = level;
    Chosen.reset();
    Relayout();
}

void TTimeLineView::ShowRange(DayNumber start, DayNumber end)
{
    SetDateRange(start, std::max(start, end));
    Relayout();
}

void TTimeLineView::BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects)
{
    RectBuilder page(*this, canvas, fonts, area, rects);
    const TimeColumns::Room room = {area.Width(), std::max(fonts.DigitWidth(), 1), Container.FirstAllowed,
                                    Container.LastAllowed};
    // Ruler points at a row of the previous layout and must not outlive it. DragSelect uses Ruler
    // whenever AnchorX is set, so both are cleared together. A layout for paper leaves them alone.
    if (page.IsForScreen) {
        Ruler = nullptr;
        AnchorX.reset();
        SetupColumns(room);
    }
    const SharedColumns columns = page.IsForScreen ? Columns : std::make_shared<TimeColumns>(Columns->Spread(room));
    if (columns->Width() > area.Width())
        return;

    page.AddTitles(TitleSet::Timeline, StartDate, EndDate);
    auto& ruler = page.AddRow<TDateRangeRect>(RectActions{&RulerBalloon, RangeMenu}, columns);
    if (page.IsForScreen)
        Ruler = &ruler;
    BeginRows(page);
    AddRows(page, columns);
}

void TTimeLineView::SetupColumns(TimeColumns::Room room)
{
    // Refitting leaves Chosen unchanged, so a window made narrow and then wide again gets its days
    // back.
    if (Chosen)
        Columns = std::make_shared<TimeColumns>(Chosen->Refitted(room));
    else if (ZoomRequest == ZoomLevel::Automatic)
        Columns = std::make_shared<TimeColumns>(TimeColumns::Fitting(room, StartDate, WantedEnd));
    else
        Columns = std::make_shared<TimeColumns>(TimeColumns::Filling(room, StartDate, ZoomRequest));

    // A window that is not up yet, or too narrow to show anything, does not get to choose.
    if (!Chosen && Container.isVisible() && Columns->Width() <= room.Width)
        Chosen = *Columns;

    SetShownRange(StartDate, Columns->FirstDayOf(Columns->Count() - 1));
    Container.TimelineZoom = Columns->Level();
}

void TTimeLineView::AddRows(RectBuilder& page, const SharedColumns& columns) const
{
    const bool isGrouped = TimelineKind == ViewKind::TimelineByAssignee;
    std::vector<TDateItem> items;
    Container.Tasks().ForEach([&](const TVitalTaskInfo& task) {
        if (TItemRect::HasMarks(task, *columns) && Container.IsShown(task))
            items.emplace_back(task, 0, isGrouped ? ItemOrder::ByAssignee : ItemOrder::ByDate);
    });
    // The loop below adds a heading whenever the assignee changes, so equal ones must be adjacent:
    // A, A, B gives two headings, but A, B, A would give three.
    SortList(items);

    std::string_view assignee;
    for (const TDateItem& item : items) {
        if (isGrouped && item.Assignee != assignee) {
            assignee = item.Assignee;
            page.AddRow<TScrollStatic>(item.Assignee, FontRole::Heading);
        }
        page.AddRow<TItemRect>(RectActions{&BarBalloon, ItemMenu}, columns, item.Key);
    }
}

void TTimeLineView::SelectAt(TPoint point)
{
    if (!Ruler || !Ruler->Contains(point)) {
        TScrollView::SelectAt(point);
        return;
    }
    AnchorX = point.X;
    Ruler->SelFrom = Ruler->SelTo = Columns->DateAtX(point.X);
    Select(*Ruler);
    // A drag lights only the lower line. The band is for a ruler that the arrow keys have reached.
    Ruler->IsSelected = false;
}

void TTimeLineView::DragSelect(TPoint point)
{
    if (!AnchorX)
        return;
    if (point.X <= *AnchorX) {
        Ruler->SelTo = Columns->DateAtX(*AnchorX);
        // At or past the left edge the range reaches back to StartDate, which may lie inside the
        // first column. DragTo reads the SelTo just set: with the anchor on day 10 and StartDate
        // 15, the minimum is 10, which keeps the range from running backwards.
        Ruler->SelFrom = point.X > ClientRect().Left ? Columns->DateAtX(point.X) : std::min(StartDate, DragTo());
    } else if (point.X < ClientRect().Right) {
        Ruler->SelTo = Columns->DateAtX(point.X);
    }
    update();
}

void TTimeLineView::ZoomSelected()
{
    if (Selected && Selected->Kind() == RectKind::TaskRow)
        EditSelectedRow();
    else
        TScrollView::ZoomSelected();
}

void TTimeLineView::CmAddPhase()
{
    Container.App.EditTask({.Kind = TaskKind::Phase, .StartDate = DragFrom(), .EndDate = DragTo()});
}

void TTimeLineView::CmAddActionItem()
{
    if (const TVitalTaskInfo* task = Container.FindTask(Container.SelectedTask()))
        AddActionItem(task->StartDate, task->Kind == TaskKind::Phase ? task->EndDate : task->StartDate);
}

// The end is extended to the last day of its column: with weeks of days 1 to 7 and 8 to 14, a drag
// from 3 to 9 shows 3 to 14.
void TTimeLineView::CmZoomIn()
{
    if (CeZoomIn())
        ShowRange(DragFrom(), Columns->LastDayOf(Columns->ColumnOf(DragTo())));
}

// Columns of one to six days go to Week, then Month, then Quarter, where further calls stay.
void TTimeLineView::CmZoomOut()
{
    const ZoomLevel level = Columns->Level();
    if (level < ZoomLevel::Week)
        ShowFrom(StartDate, ZoomLevel::Week);
    else
        ShowFrom(StartDate, level == ZoomLevel::Week ? ZoomLevel::Month : ZoomLevel::Quarter);
}

void TTimeLineView::CmZoomPhase()
{
    const TVitalTaskInfo* task = Container.FindTask(Container.SelectedTask());
    if (task && task->Kind == TaskKind::Phase && task->StartDate != NoDate)
        ShowRange(task->StartDate, task->EndDate);
}
