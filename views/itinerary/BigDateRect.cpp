/*
 * Paints a date as a centered column of weekday, day and month, with the day of the year at the
 * top right.
 */
#include "views/itinerary/BigDateRect.h"

namespace {

constexpr int GapAboveWeekday = 8;

} // namespace

TBigDateRect::TBigDateRect(const RectBuilder& page, const TRect& area, DayNumber day)
    : TCalRectBase(page, area)
    , Day(day)
{
}

void TBigDateRect::Paint(Canvas& canvas) const
{
    const Color fill = GetColor(ColorRole::Fill);
    canvas.DrawRectangle(*this, GetPen(ColorRole::Border), fill);

    const TJulianDate date(Day);
    TRect free = Inset(TextGap(), TextGap());
    // Each call returns the height it used, and adding that to free.Top puts the next line below.
    // The order of the calls is therefore the order on the page.
    free.Top += DrawRectText(canvas, date.DayOfYearText(), free, FontRole::Entry, fill, {Align::Right});
    free.Top += Fonts.Scaled(GapAboveWeekday);
    free.Top += DrawRectText(canvas, WeekdayName(date.GetWeekday()), free, FontRole::Heading, fill, {Align::Center});
    free.Top += DrawRectText(canvas, std::to_string(date.GetDay()), free, FontRole::Title, fill, {Align::Center});
    DrawRectText(canvas, MonthName(date.GetMonth()), free, FontRole::Heading, fill, {Align::Center});
}
