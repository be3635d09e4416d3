/*
 * Builds the planner: titles, legend and ruler, then one time grid row for each day of the shown
 * range. Moving to a day makes it the container's current date, derives the range of its month
 * from that, and lays the view out again. BuildRects works only from the canvas, fonts and area it
 * is given, so the same code serves the screen, a picture and paper.
 */
#include "views/planner/GridView.h"

#include "views/core/CalendarContainer.h"
#include "views/core/RectBuilder.h"
#include "views/grid/GridRect.h"

namespace {

constexpr int RowGap = 2;
constexpr int CharactersInDayLabel = 6;

bool IsWeekend(DayNumber day)
{
    return WeekdayOf(day) == Saturday || WeekdayOf(day) == Sunday;
}

} // namespace

TGridView::TGridView(TCalendarContainer& container)
    : TimeGridView(container)
    , GridMenu(MakeGridMenu({{"&Zoom Day", [this] { ZoomSelected(); }}}))
{
    ComputeRange();
}

void TGridView::ShowDate(const TJulianDate& date)
{
    MoveTo(Container.AllowedOrFirst(date.Julian()));
}

void TGridView::ComputeRange()
{
    const TJulianDate date(Container.CurrentDateOrToday());
    SetShownRange(date.FirstOfMonth(), date.LastOfMonth());
}

void TGridView::MoveTo(DayNumber day)
{
    // Must precede ComputeRange, which reads the current date back from the container.
    Container.SetCurrentDate(day);
    ComputeRange();
    Relayout();
}

void TGridView::BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects)
{
    RectBuilder page(*this, canvas, fonts, area, rects);
    // Half the font height stands in for the width of a character: a height of 15 gives 7 * 6 = 42
    // pixels.
    const int labelWidth = fonts.FontHeight(FontRole::Entry) / 2 * CharactersInDayLabel;
    const std::optional<SlotColumns> columns = FitColumns(page, labelWidth);
    // Where the columns don't fit, nothing is added, not even the titles.
    if (!columns)
        return;

    page.AddTitles(TitleSet::Planner, StartDate, EndDate);
    AddLegendAndRuler(page, *columns);
    BeginRows(page);
    AddDayRows(page, *columns);
}

void TGridView::AddDayRows(RectBuilder& page, const SlotColumns& columns) const
{
    std::vector<std::vector<TDateItem>> events = GatherTimedEvents(StartDate, EndDate);
    for (DayNumber day = StartDate; day <= EndDate; ++day) {
        // A skipped day leaves no gap between the rows, but it still has its place in `events`.
        if (IsWeekend(day) && !Container.Prefs().Weekends)
            continue;
        // The list is indexed by the distance from StartDate, so the third day of the range takes
        // events[2]. It can be moved out because each day is visited once.
        page.AddRow<TGridRect>(RectActions{&GridBalloon, GridMenu}, columns, day, std::move(events[day - StartDate]));
        page.Free.Top += page.Fonts.Scaled(RowGap);
    }
}
