/*
 * Fits the container's span of time slots into columns, builds the legend and ruler above them,
 * and turns presses and drags there into an assignee and a time range. A press passes from
 * SelectAt to BeginDrag, moves go on to DragSelect, and EndSelect lets go of the strip. The result
 * stays in Dragged, where the menu commands read it. A layout replaces the rects, so LaidOut drops
 * the pointer to the dragged strip and reads the highlighted legend cell again. A zoom writes its
 * slots to the container and then lays out anew.
 */
#include "views/grid/TimeGridView.h"

#include "platform/ui/Desktop.h"
#include "views/core/CalendarContainer.h"
#include "views/core/RectBuilder.h"
#include "views/grid/GridLegend.h"
#include "views/grid/GridRect.h"
#include "views/grid/TimeRangeRect.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Rounds up to a number of slots that divides the hour, and at most to the hour itself.
int EvenSlotsPerColumn(int slots)
{
    // `slots` must be at least 1, since it divides here. If an hour had 12 slots, 5 would become
    // 6, 7 would climb to 12, and anything above 12 would be cut to 12.
    while (slots < SlotsPerHour && SlotsPerHour % slots != 0)
        ++slots;
    return std::min(slots, SlotsPerHour);
}

bool BelongsToGrid(RectKind kind)
{
    return kind == RectKind::GridLegend || kind == RectKind::TimeRuler || kind == RectKind::GridRow;
}

} // namespace

TimeGridView::TimeGridView(TCalendarContainer& container)
    : TScrollView(container)
    , ZoomMenu(MakeMenu({
          {"Zoom &In", [this] { CmZoomIn(); }},
          {"Zoom &Out", [this] { CmZoomOut(); }},
      }))
    , LegendBar(new QScrollBar(Qt::Vertical, this))
{
    LegendBar->hide();
    // A wheel turn that the bar ignores, as at the end of its range, would otherwise pass to its
    // parent, this view, and wheelEvent would send it straight back to the bar.
    LegendBar->setAttribute(Qt::WA_NoMousePropagation);
    connect(LegendBar, &QScrollBar::valueChanged, this, &TimeGridView::ScrollLegend);
}

void TimeGridView::ShowNext()
{
    // Paging goes by the whole range shown, not by one day: with days 10 to 16 on view, the next
    // page starts from 17 and the previous one from 9.
    if (EndDate + 1 > Container.LastAllowed)
        Beep();
    else
        MoveTo(EndDate + 1);
}

void TimeGridView::ShowPrevious()
{
    if (StartDate - 1 < Container.FirstAllowed)
        Beep();
    else
        MoveTo(StartDate - 1);
}

std::optional<SlotColumns> TimeGridView::FitColumns(const RectBuilder& page, int labelWidth) const
{
    const int columnWidth = 2 * page.Fonts.DigitWidth() + 2 * TFontSet::BoxPadding;
    // The division rounds down, and gives zero or less when the labels leave no room for a whole
    // column.
    const int roomFor = (page.Area.Width() - labelWidth) / columnWidth;
    if (roomFor <= 0)
        return std::nullopt;

    // The last slot is included, so this rounds up: slots 0 to 95 with room for 30 columns give 95
    // / 30 + 1 = 4 slots a column. The 1 also keeps the divisor in EvenSlotsPerColumn above zero.
    const int slotsPerColumn = EvenSlotsPerColumn((Container.SlotLast - Container.SlotFirst) / roomFor + 1);
    return SlotColumns{Container.SlotFirst, Container.SlotLast, slotsPerColumn, columnWidth,
                       page.Area.Left + labelWidth};
}

void TimeGridView::AddLegendAndRuler(RectBuilder& page, const SlotColumns& columns) const
{
    std::vector<const TAssigneeNode*> assignees;
    // The argument is true only for the first call, while the list is still empty, and so starts
    // the walk from the beginning. A null ends it.
    while (const TAssigneeNode* assignee = Container.SharedCalendar.NextVisibleAssignee(assignees.empty()))
        assignees.push_back(assignee);
    AddLegend(page, std::move(assignees), LegendFirstLine, page.IsForScreen ? ScrollBarWidth : 0);

    // The ruler's first row of pixels lies under the legend.
    --page.Free.Top;
    page.AddRow<TTimeRangeRect>(RectActions{&RulerBalloon, ZoomMenu}, columns);
}

std::vector<std::vector<TDateItem>> TimeGridView::GatherTimedEvents(DayNumber first, DayNumber last) const
{
    // A range that ends before it starts gives an empty list instead of a negative size.
    std::vector<std::vector<TDateItem>> byDay(std::max(last - first + 1, 0));
    Container.Tasks().ForEach([&](const TVitalTaskInfo& task) {
        const bool isTimedEvent = task.Kind == TaskKind::Event && task.StartTime.IsPresent();
        if (!isTimedEvent || !task.OccursBetween(first, last) || !Container.PassesFilterTree(task))
            return;
        // A recurring event gets an entry on each day it falls on. Asking again from day + 1 steps
        // past the occurrence just found, which would otherwise be returned forever.
        for (DayNumber day = task.NextOccurrence(first); day != NoDate && day <= last;
             day = task.NextOccurrence(day + 1))
            byDay[day - first].emplace_back(task);
    });
    return byDay;
}

QMenu* TimeGridView::MakeGridMenu(std::vector<MenuItem> more)
{
    more.insert(more.begin(), {"&Add Event...", [this] { CmAddEvent(); }});
    return MakeMenu(more);
}

void TimeGridView::LaidOut()
{
    TScrollView::LaidOut();
    PlaceLegendBar();
    // The strip belonged to the previous layout, so a drag still under way ends here.
    Dragging = nullptr;
    // Takes the name and color that Add Event and the grid rows use from the new legend. Without a
    // highlighted cell the earlier values stay.
    for (const TGridLegend* cell : LegendCells()) {
        if (cell->IsHighlighted) {
            AssigneeName = cell->Assignee;
            AssigneeColor = cell->Swatch;
        }
    }
}

void TimeGridView::PlaceLegendBar()
{
    // The new cells must take up the kept line first, because the bar is set below from the
    // position they report.
    ScrollLegend(LegendFirstLine);
    const LegendLines* lines = Legend();
    if (!lines || !lines->Scrolls()) {
        LegendBar->hide();
        return;
    }
    // Setting the range or the value can emit valueChanged, which would call ScrollLegend in the
    // middle of the setup with a half-adjusted position.
    const QSignalBlocker blocker(LegendBar);
    LegendBar->setRange(0, lines->MostFirst());
    LegendBar->setPageStep(lines->Shown);
    LegendBar->setValue(lines->First);
    LegendBar->setGeometry(lines->Band.Right, lines->Band.Top, ScrollBarWidth, lines->Band.Height());
    LegendBar->show();
}

void TimeGridView::ScrollLegend(int firstLine)
{
    for (TGridLegend* cell : LegendCells())
        cell->ShowLinesFrom(firstLine);
    // Keeps the line at which the legend came to rest, not the one asked for. Reading one cell is
    // enough, since all of them were given the same line.
    if (const LegendLines* lines = Legend())
        LegendFirstLine = lines->First;
    EraseTip();
}

const LegendLines* TimeGridView::Legend() const
{
    const auto cell = std::ranges::find(Rects, RectKind::GridLegend, &TCalRectBase::Kind);
    // The cast relies on the kind just matched. The pointer leads into a rect that Rects owns, so
    // it must not be kept across a layout.
    return cell == Rects.end() ? nullptr : &static_cast<const TGridLegend&>(**cell).Lines;
}

void TimeGridView::wheelEvent(QWheelEvent* event)
{
    const LegendLines* lines = Legend();
    if (LegendBar->isVisible() && lines && lines->Band.Contains(ToTPoint(event->position().toPoint()))) {
        QCoreApplication::sendEvent(LegendBar, event);
        event->accept();
    } else {
        TScrollView::wheelEvent(event);
    }
}

std::vector<TGridLegend*> TimeGridView::LegendCells() const
{
    std::vector<TGridLegend*> cells;
    for (const auto& rect : Rects) {
        if (rect->Kind() == RectKind::GridLegend)
            cells.push_back(static_cast<TGridLegend*>(rect.get()));
    }
    return cells;
}

void TimeGridView::SelectAt(TPoint point)
{
    // Cleared before the hit is known, so that a press on the legend or outside the grid leaves no
    // old strip for DragSelect to move.
    Dragging = nullptr;
    TCalRectBase* hit = HitTest(point, BelongsToGrid);
    if (!hit) {
        TScrollView::SelectAt(point);
    } else if (hit->Kind() == RectKind::GridLegend) {
        ChooseAssignee(static_cast<TGridLegend&>(*hit));
    } else if (hit->Kind() == RectKind::TimeRuler) {
        MarkSelected(*hit);
        BeginDrag(static_cast<SlotRect&>(*hit), point);
    } else {
        // BelongsToGrid lets through three kinds, and two are handled above, so this can only be a
        // grid row.
        auto& row = static_cast<TGridRect&>(*hit);
        row.SelColor = AssigneeColor;
        SelectDayRow(row);
        BeginDrag(row, point);
    }
}

void TimeGridView::ChooseAssignee(TGridLegend& cell)
{
    for (TGridLegend* other : LegendCells())
        other->IsHighlighted = other == &cell;
    // The container's copy outlives this view's layouts, while AssigneeName is what CmAddEvent
    // passes on.
    Container.PlanningAssignee = AssigneeName = cell.Assignee;
    AssigneeColor = cell.Swatch;
    MarkSelected(cell);
}

void TimeGridView::BeginDrag(SlotRect& strip, TPoint point)
{
    Dragging = &strip;
    strip.BeginDrag(point.X);
    // Runs once at the press itself, so that a click without any movement already fills Dragged.
    DragSelect(point);
}

void TimeGridView::DragSelect(TPoint point)
{
    if (!Dragging)
        return;
    Dragging->DragTo(point.X);
    Dragged = {Dragging->Date(), Dragging->RangeStart(), Dragging->RangeEnd()};
    update(ToQRect(*Dragging));
}

void TimeGridView::EndSelect()
{
    Dragging = nullptr;
}

void TimeGridView::CmAddEvent()
{
    Container.App.EditTask({.Kind = TaskKind::Event,
                            .StartDate = Dragged.Day,
                            .StartTime = Dragged.Start,
                            .EndTime = Dragged.End,
                            .Assignee = AssigneeName});
}

void TimeGridView::ZoomTo(TimeSlot first, TimeSlot last)
{
    // Dragged starts out as the whole day, so zooming in before any drag shows the full day.
    Container.SlotFirst = first;
    Container.SlotLast = last;
    Relayout();
}
