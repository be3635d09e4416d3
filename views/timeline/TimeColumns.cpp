#include "views/timeline/TimeColumns.h"

#include <algorithm>

namespace {

constexpr int LongestColumn = 92;

int WidthOf(ZoomLevel level, int unit)
{
    return (level == ZoomLevel::Month ? 3 : 2) * unit;
}

int ColumnsIn(TimeColumns::Room room, ZoomLevel level)
{
    return std::max(room.Width / WidthOf(level, room.Unit), 1);
}

// The months from the one of `start` to the one of `end`, both counted.
int MonthsSpanned(DayNumber start, DayNumber end)
{
    const TJulianDate first(start);
    const TJulianDate last(end);
    return (last.GetYear() - first.GetYear()) * MonthsPerYear + last.GetMonth() - first.GetMonth() + 1;
}

// The fewest days to a column that bring every day from `start` to `end` into the room, and otherwise months where
// they all fit. Months are counted, not estimated, so that the columns of a layout that were filled with months are
// chosen again as months.
ZoomLevel ChooseLevel(TimeColumns::Room room, DayNumber start, DayNumber end)
{
    if (const int days = (end - start) / ColumnsIn(room, ZoomLevel::Day) + 1; days <= DaysPerWeek)
        return static_cast<ZoomLevel>(days);
    return MonthsSpanned(start, end) <= ColumnsIn(room, ZoomLevel::Month) ? ZoomLevel::Month : ZoomLevel::Quarter;
}

// The first day of the column that comes `ahead` columns after the one for `day`.
DayNumber ColumnStart(ZoomLevel level, DayNumber day, int ahead)
{
    if (level <= ZoomLevel::Week)
        return day + ahead * static_cast<int>(level);

    const TJulianDate date(day);
    const int step = level == ZoomLevel::Month ? 1 : MonthsPerQuarter;
    const int month = ((date.GetMonth() - January) / step + ahead) * step;
    return TJulianDate(January + month % MonthsPerYear, 1, date.GetYear() + month / MonthsPerYear).Julian();
}

} // namespace

TimeColumns::TimeColumns(ZoomLevel level, Room room, DayNumber start, DayNumber end)
    : Level_(level)
    , ColumnWidth_(WidthOf(level, room.Unit))
{
    FillColumnDates(room, start, end);
}

void TimeColumns::FillColumnDates(Room room, DayNumber start, DayNumber end)
{
    const DayNumber first = std::clamp(room.First, TJulianDate::FirstDay, TJulianDate::LastDay);
    const DayNumber last = std::clamp(room.Last, first, TJulianDate::LastDay);
    Start = std::clamp(start, first, last);
    end = std::clamp(end, Start, last);
    for (int column = 0; column == 0 || ColumnDates.back() <= end; ++column)
        ColumnDates.push_back(std::clamp(ColumnStart(Level_, Start, column), first, last + 1));
}

TimeColumns TimeColumns::Filling(Room room, DayNumber start, ZoomLevel level)
{
    return TimeColumns(level, room, start, start + ColumnsIn(room, level) * LongestColumn).CutTo(room.Width);
}

TimeColumns TimeColumns::Fitting(Room room, DayNumber start, DayNumber end)
{
    start = std::clamp(start, room.First, room.Last);
    end = std::clamp(end, start, room.Last);
    return TimeColumns(ChooseLevel(room, start, end), room, start, end).CutTo(room.Width);
}

// Months that take the place of quarters begin with the month of the first day, not with that of its quarter.
TimeColumns TimeColumns::Refitted(Room room) const
{
    return Relevelled(room, Start).CutTo(room.Width);
}

TimeColumns TimeColumns::Spread(Room room) const
{
    // Paper shows every day that the screen does.
    TimeColumns all = Relevelled(room, FirstDay());
    const bool fitsAsItIs = all.Level_ == Level_ && all.Width() <= room.Width;
    if (!fitsAsItIs && room.Width >= all.ColumnWidth_)
        all.ColumnWidth_ = std::max(room.Width / all.Count(), 1);
    return all.CutTo(room.Width);
}

TimeColumns TimeColumns::Relevelled(Room room, DayNumber start) const
{
    // Columns that still fit keep their level, unless a finer one fits as well.
    const ZoomLevel chosen = ChooseLevel(room, start, LastDay());
    const bool stillFits = Count() <= ColumnsIn(room, Level_);
    return {stillFits ? std::min(chosen, Level_) : chosen, room, start, LastDay()};
}

TimeColumns TimeColumns::CutTo(int width) const
{
    TimeColumns cut = *this;
    cut.ColumnDates.resize(std::clamp(width / ColumnWidth_, 1, Count()) + 1);
    return cut;
}

int TimeColumns::ColumnOf(DayNumber day) const
{
    const auto next = std::ranges::upper_bound(ColumnDates, day);
    return std::clamp(static_cast<int>(next - ColumnDates.begin()) - 1, 0, Count() - 1);
}

DayNumber TimeColumns::DateAtX(int x) const
{
    return FirstDayOf(std::clamp(x / ColumnWidth_, 0, Count() - 1));
}

int TimeColumns::DateToX(DayNumber day) const
{
    const int column = ColumnOf(day);
    const int days = LastDayOf(column) - FirstDayOf(column) + 1;
    return column * ColumnWidth_ + std::clamp(day - FirstDayOf(column), 0, days) * ColumnWidth_ / days;
}
