/*
 * Turns the current date into a range of days and lays that range out as titles, day cells and
 * phase bars. Navigation ends in MoveTo, which sets the date, recomputes the range and asks for a
 * new layout. BuildRects then plans a grid in the free area, gathers the tasks and works row by
 * row, bars before cells, because a cell has to know how far up its bars reach. StartDate and
 * EndDate must not change between gathering and placing, since the day lists are indexed from
 * StartDate.
 */
#include "views/calendar/CalendarView.h"

#include "platform/ui/Desktop.h"
#include "views/calendar/PhaseRect.h"
#include "views/core/CalendarContainer.h"
#include "views/core/RectBuilder.h"
#include "views/core/StaticRect.h"

// A phase bar of a week row, over the cells of its columns.
struct TCalendarView::PlacedBar {
    TRect Area;
    int FirstColumn;
    int LastColumn;
};

namespace {

constexpr int PageMargin = 10;
constexpr int MostWeekRows = 7;
constexpr int WorkdaysPerWeek = 5;

// Lifts `bar` clear of the bars placed before it. False when that takes it above `ceiling`.
template<class Bars>
bool StackBar(TRect& bar, const Bars& placed, int ceiling)
{
    // Each lift is checked against all the placed bars again, since clearing one can run into
    // another. A bar of height 10 with its top at 90 tries 79 next, then 68. The top only ever
    // goes up, so the loop ends at a free level or above the ceiling.
    while (std::ranges::any_of(placed, [&](const auto& other) { return other.Area.Overlaps(bar); })) {
        bar.Offset(0, -(bar.Height() + 1));
        if (bar.Top < ceiling)
            return false;
    }
    return true;
}

} // namespace

// Neighbouring cells share their border line.
struct TCalendarView::Grid {
    TRect Cell(int row, int column) const
    {
        // With cells 100 wide, column 2 starts 198 to the right of column 0, not 200.
        return FirstCell.Moved(column * (FirstCell.Width() - 1), row * (FirstCell.Height() - 1));
    }
    // In a month without weekends a row shows five days but advances by seven, so row 1, column 0
    // is FirstDay + 7, again a Monday.
    DayNumber Day(int row, int column) const { return FirstDay + row * DaysPerRow + column; }

    int Rows;
    int Columns;
    int DaysPerRow; // With those that are not shown.
    DayNumber FirstDay;
    TRect FirstCell;
};

struct TCalendarView::ShownTasks {
    std::vector<std::vector<TDateItem>> ByDay; // From StartDate on.
    std::vector<const TVitalTaskInfo*> Phases;
};

TCalendarView::TCalendarView(TCalendarContainer& container, ViewKind kind)
    : TCView(container)
    , AddMenu(MakeMenu({
          {"Add &Event...", [this] { AddTaskOnCurrentDate(TaskKind::Event); }},
          {"Add &Phase...", [this] { AddTaskOnCurrentDate(TaskKind::Phase); }},
          {"Add &Deadline...", [this] { AddTaskOnCurrentDate(TaskKind::Deadline); }},
          {"Add &Anniversary...", [this] { AddTaskOnCurrentDate(TaskKind::Anniversary); }},
          {"Add Action &Item...", [this] { AddActionItem(Container.CurrentDate(), Container.CurrentDate()); }},
          {},
          {"&Zoom", [this] { ZoomSelected(); }},
      }))
    , CalendarKind(kind)
{
    ComputeRange();
}

void TCalendarView::ShowNext()
{
    // Two days, not one: without weekends the next day is a Saturday, which maps back into this week.
    if (EndDate + 1 >= Container.LastAllowed)
        Beep();
    else
        MoveTo(EndDate + 2);
}

void TCalendarView::ShowPrevious()
{
    // Likewise, the day before is then a Sunday, which maps forward.
    if (StartDate - 1 < Container.FirstAllowed)
        Beep();
    else
        MoveTo(std::max(StartDate - 2, Container.FirstAllowed));
}

void TCalendarView::ShowDate(const TJulianDate& date)
{
    MoveTo(Container.AllowedOrFirst(date.Julian()));
}

void TCalendarView::MoveTo(DayNumber day)
{
    // The date goes first, because ComputeRange reads it back from the container.
    Container.SetCurrentDate(day);
    ComputeRange();
    Relayout();
}

void TCalendarView::ComputeRange()
{
    const TJulianDate date(Container.CurrentDateOrToday());
    StartDate = CalendarKind == ViewKind::Monthly ? date.FirstOfMonth() : date.Julian();
    // Only the monthly range uses this end; the weekly one is worked out from StartDate alone.
    EndDate = date.LastOfMonth();
    FitRangeToPage();
}

void TCalendarView::FitRangeToPage()
{
    const DayNumber sunday = StartDate - WeekdayOf(StartDate);
    // The cap counts from the Sunday on or before StartDate. A single month stays below it: 31
    // days from a Saturday end 36 days after that Sunday, in the sixth row. Only a longer range is
    // cut.
    if (CalendarKind == ViewKind::Monthly)
        SetShownRange(StartDate, std::min(EndDate, sunday + MostWeekRows * DaysPerWeek - 1));
    else
        SetShownRange(sunday + FirstWeekday(), sunday + (Container.Prefs().Weekends ? Saturday : Friday));
}

Weekday TCalendarView::FirstWeekday() const
{
    return Container.Prefs().Weekends ? Sunday : Monday;
}

TDateRect::Style TCalendarView::CellStyle() const
{
    if (CalendarKind == ViewKind::Monthly)
        return TDateRect::Style::Month;
    return Container.Prefs().Horizontal ? TDateRect::Style::HorizontalWeek : TDateRect::Style::VerticalWeek;
}

void TCalendarView::BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects)
{
    RectBuilder page(*this, canvas, fonts, area, rects);
    // Fitting a fitted week again changes nothing unless the Weekends setting has changed, and
    // then its ends move with the setting. Other pages keep the range that they have.
    if (page.IsForScreen)
        FitRangeToPage();

    page.AddTitles(CalendarKind == ViewKind::Monthly ? TitleSet::Monthly : TitleSet::Weekly, StartDate, EndDate);
    if (CellStyle() != TDateRect::Style::VerticalWeek)
        AddWeekdayHeaders(page, PlanGrid(page.Free));

    // The headers have taken height from page.Free, so the grid planned for them no longer fits
    // and the cells need a new one.
    const Grid grid = PlanGrid(page.Free);
    ShownTasks tasks = GatherTasks();
    for (int row = 0; row < grid.Rows; ++row) {
        const std::vector<PlacedBar> bars = AddPhaseBars(page, grid, row, tasks);
        AddDayCells(page, grid, row, tasks, bars);
    }
}

TCalendarView::Grid TCalendarView::PlanGrid(const TRect& area) const
{
    const bool isVertical = CellStyle() == TDateRect::Style::VerticalWeek;
    const int shownWeekdays = Container.Prefs().Weekends ? DaysPerWeek : WorkdaysPerWeek;

    Grid grid = {};
    grid.Columns = isVertical ? 2 : shownWeekdays;
    grid.DaysPerRow = isVertical ? 2 : DaysPerWeek;
    grid.FirstDay = StartDate - WeekdayOf(StartDate) + FirstWeekday();
    // For 31 days from a Wednesday, with weekends, FirstDay is 3 days earlier and EndDate 33 days
    // after it, so 33 / 7 + 1 gives 5 rows. There is always at least one row, which the division
    // for the height relies on.
    grid.Rows = std::max(EndDate - grid.FirstDay, 0) / grid.DaysPerRow + 1;

    const int width = (area.Width() - 2 * PageMargin) / grid.Columns;
    const int height = (area.Height() - PageMargin) / grid.Rows;
    grid.FirstCell = TRect{0, 0, width, height}.Moved(area.Left + PageMargin, area.Top);
    return grid;
}

// One pass over the tasks serves every cell.
TCalendarView::ShownTasks TCalendarView::GatherTasks() const
{
    ShownTasks tasks;
    tasks.ByDay.resize(EndDate - StartDate + 1);
    Container.Tasks().ForEach([&](const TVitalTaskInfo& task) {
        if (task.Kind == TaskKind::Phase) {
            if (task.StartDate <= EndDate && task.EndDate >= StartDate && Container.IsShown(task))
                tasks.Phases.push_back(&task);
            return;
        }
        DayNumber day = task.NextOccurrence(StartDate);
        if (day == NoDate || day > EndDate || !Container.IsShown(task))
            return;
        // A recurring task is entered on each of its days in the range; asking from day + 1 moves
        // the search past the one just entered.
        for (; day != NoDate && day <= EndDate; day = task.NextOccurrence(day + 1))
            tasks.ByDay[day - StartDate].emplace_back(task);
    });
    return tasks;
}

void TCalendarView::AddWeekdayHeaders(RectBuilder& page, const Grid& grid) const
{
    for (int column = 0; column < grid.Columns; ++column) {
        // This holds only where a column stands for one weekday, so the vertical week gets no
        // headers.
        const std::string name = WeekdayName(static_cast<Weekday>(FirstWeekday() + column));
        page.Free.Top = page.Add<TStaticRect>(grid.Cell(0, column), name, FontRole::Label, ColorRole::Fill).Bottom;
    }
}

std::vector<TCalendarView::PlacedBar> TCalendarView::AddPhaseBars(RectBuilder& page, const Grid& grid, int row,
                                                                  const ShownTasks& tasks) const
{
    const int barHeight = PhaseBarHeight(Container.Prefs().PhaseStyle(), page.Fonts);
    const DayNumber firstDay = grid.Day(row, 0);

    std::vector<PlacedBar> placed;
    for (const TVitalTaskInfo* phase : tasks.Phases) {
        // Clips the phase to the shown days of this row. If the row shows days 100 to 104, a phase
        // from 98 to 102 gets columns 0 to 2, and one that touches only the hidden weekend ends up
        // with `to` before `from` and is skipped.
        const DayNumber from = std::max({phase->StartDate, firstDay, StartDate});
        const DayNumber to = std::min({phase->EndDate, grid.Day(row, grid.Columns - 1), EndDate});
        if (to < from)
            continue;

        const int firstColumn = from - firstDay;
        const int lastColumn = to - firstDay;
        const TRect first = grid.Cell(row, firstColumn);
        // The right edge is where the next cell begins, so a phase that starts on the following
        // day can lie at the same level.
        TRect bar = {first.Left, first.Bottom - barHeight, grid.Cell(row, lastColumn).Right - 1, first.Bottom};
        // The top of the cells is kept free for the day numbers.
        if (!bar.IsEmpty() && StackBar(bar, placed, first.Top + barHeight)) {
            // A phase that finds no free level is left out of this row, and takes no room from
            // later bars or from the cells.
            placed.push_back({bar, firstColumn, lastColumn});
            page.Add<TPhaseRect>(bar, phase->Key());
        }
    }
    return placed;
}

// A bar takes room only from the days that it spans: its first pixel is also the last of the cell before it.
void TCalendarView::AddDayCells(RectBuilder& page, const Grid& grid, int row, ShownTasks& tasks,
                                const std::vector<PlacedBar>& bars) const
{
    for (int column = 0; column < grid.Columns; ++column) {
        const DayNumber day = grid.Day(row, column);
        // Days of the grid outside the range get no cell, and have no entry in ByDay either.
        if (day < StartDate || day > EndDate)
            continue;
        const TRect cell = grid.Cell(row, column);
        int barsTop = cell.Bottom;
        for (const PlacedBar& bar : bars) {
            if (column >= bar.FirstColumn && column <= bar.LastColumn)
                barsTop = std::min(barsTop, bar.Area.Top);
        }
        // The list can be moved out because each day comes up in just one cell.
        page.Add<TDateRect>(cell, RectActions{&DayBalloon, AddMenu}, day, CellStyle(),
                            std::move(tasks.ByDay[day - StartDate]), barsTop);
    }
}
