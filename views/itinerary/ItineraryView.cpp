/*
 * Builds a page for a single day by carving up the page's free area. The order matters: the titles
 * take the top, the grid the foot, the heading a quarter of the width at the left, and the agenda
 * rows what remains. Changes of date by the user go through MoveTo, which updates the container,
 * the shown range and the layout together.
 */
#include "views/itinerary/ItineraryView.h"

#include "views/core/CalendarContainer.h"
#include "views/grid/GridRect.h"
#include "views/itinerary/BigDateRect.h"
#include "views/itinerary/DayAgenda.h"
#include "views/itinerary/IVPhaseRect.h"

namespace {

constexpr int GapAfterHeading = 10;
// The rest is kept for the agenda, however crowded the day.
constexpr int MostPercentForGrid = 60;

} // namespace

TItineraryView::TItineraryView(TCalendarContainer& container)
    : TimeGridView(container)
    , ItemMenu(MakeTaskMenu())
    , GridMenu(MakeGridMenu())
{
    // Uses ShowOnly and not MoveTo, so that creating the view neither changes the container's
    // current date nor asks for a layout.
    ShowOnly(Container.CurrentDate() != NoDate ? Container.CurrentDate() : Container.AllowedOrFirst(Today()));
}

void TItineraryView::ShowDate(const TJulianDate& date)
{
    MoveTo(Container.AllowedOrFirst(date.Julian()));
}

void TItineraryView::SetDateRange(DayNumber start, DayNumber)
{
    ShowOnly(start);
}

void TItineraryView::ShowOnly(DayNumber day)
{
    SetShownRange(day, day);
}

void TItineraryView::MoveTo(DayNumber day)
{
    Container.SetCurrentDate(day);
    ShowOnly(day);
    Relayout();
}

void TItineraryView::BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects)
{
    RectBuilder page(*this, canvas, fonts, area, rects);
    // The grid has one row and no day labels, hence the width of 0. A page too narrow for one
    // column stays empty, agenda included.
    const std::optional<SlotColumns> columns = FitColumns(page, 0);
    if (!columns)
        return;

    const DayAgenda agenda = GatherDay(Container, StartDate);
    page.AddTitles(TitleSet::Daily, StartDate);
    if (Container.Prefs().PlanningGrid)
        AddPlanningGrid(page, *columns);
    AddHeading(page, agenda);

    page.Free.Right -= ScrollBarWidth;
    BeginRows(page);
    AddAgendaRows(page, agenda, {&ItemBalloon, ItemMenu});
}

// The grid is laid out at the top, since its height is known only then, and moved down to the foot of the page.
void TItineraryView::AddPlanningGrid(RectBuilder& page, const SlotColumns& columns) const
{
    const TRect room = page.Free;
    AddLegendAndRuler(page, columns);
    // The legend and ruler count toward the share. With room from 100 to 600 and the ruler ending
    // at 160, the row may take 100 + 300 - 160 = 240.
    const int mostHeight = room.Top + room.Height() * MostPercentForGrid / 100 - page.Free.Top;
    // A range of one day yields exactly one list, so front() is there even on a day without
    // events.
    page.AddRow<TGridRect>(RectActions{&GridBalloon, GridMenu}, columns, StartDate,
                           std::move(GatherTimedEvents(StartDate, StartDate).front()), mostHeight);

    // If the room ends at 600 and the grid at 400, all of it moves down by 200, and the top 200 of
    // the room become the free area.
    const int drop = std::max(room.Bottom - page.Free.Top, 0);
    for (const auto& rect : page.Rects) {
        // The titles lie above the room and must stay where they are.
        if (rect->Top >= room.Top)
            rect->Offset(0, drop);
    }
    page.Free = room.WithHeight(drop);
}

void TItineraryView::AddHeading(RectBuilder& page, const DayAgenda& agenda) const
{
    const TRect heading = {page.Free.Left, page.Free.Top, page.Free.Left + page.Free.Width() / 4, page.Free.Bottom};
    page.Add<TBigDateRect>(heading, agenda.Day);
    page.Free.Left = heading.Right + page.Fonts.Scaled(GapAfterHeading);

    const int height = page.Fonts.BoxHeight(FontRole::Label);
    TRect row = {heading.Left, heading.Bottom - height, heading.Right, heading.Bottom};
    // Phases stack upward from the foot of the heading, and those that would rise above its top
    // are left out.
    for (auto phase = agenda.Phases.begin(); phase != agenda.Phases.end() && row.Top >= heading.Top; ++phase) {
        page.Add<IVPhaseRect>(row, RectActions{&PhaseBalloon, ItemMenu}, phase->Key, agenda.Day);
        row.Offset(0, -height);
    }
}
