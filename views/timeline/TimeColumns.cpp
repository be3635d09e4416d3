#include "views/timeline/TimeColumns.h"

#include <algorithm>

namespace {

constexpr int DaysPerMonth = 30;
constexpr int LongestColumn = 92;

int WidthOf(ZoomLevel level, int unit)
{
    return (level == ZoomLevel::Month ? 3 : 2) * unit;
}

int ColumnsIn(TimeColumns::Room room, ZoomLevel level)
{
    return std::max(room.Width / WidthOf(level, room.Unit), 1);
}

ZoomLevel ChooseLevel(TimeColumns::Room room, DayNumber start, DayNumber end)
{
    const auto daysPerColumn = [&](ZoomLevel level) { return (end - start) / ColumnsIn(room, level) + 1; };
    if (const int days = daysPerColumn(ZoomLevel::Day); days <= DaysPerWeek)
        return static_cast<ZoomLevel>(days);
    return daysPerColumn(ZoomLevel::Month) < DaysPerMonth ? ZoomLevel::Month : ZoomLevel::Quarter;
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

TimeColumns::TimeColumns(ZoomLevel level, int unit, DayNumber start, DayNumber end)
    : Level_(level)
    , ColumnWidth_(WidthOf(level, unit))
{
    FillColumnDates(start, end);
}

void TimeColumns::FillColumnDates(DayNumber start, DayNumber end)
{
    start = std::clamp(start, TJulianDate::FirstDay, TJulianDate::LastDay);
    end = std::clamp(end, start, TJulianDate::LastDay);
    for (int column = 0; column == 0 || ColumnDates.back() <= end; ++column)
        ColumnDates.push_back(
            std::clamp(ColumnStart(Level_, start, column), TJulianDate::FirstDay, TJulianDate::LastDay + 1));
}

TimeColumns TimeColumns::Filling(Room room, DayNumber start, ZoomLevel level)
{
    return TimeColumns(level, room.Unit, start, start + ColumnsIn(room, level) * LongestColumn).CutTo(room.Width);
}

TimeColumns TimeColumns::Fitting(Room room, DayNumber start, DayNumber end)
{
    return TimeColumns(ChooseLevel(room, start, std::max(start, end)), room.Unit, start, end).CutTo(room.Width);
}

TimeColumns TimeColumns::Refitted(Room room) const
{
    return Relevelled(room).CutTo(room.Width);
}

TimeColumns TimeColumns::Spread(Room room) const
{
    TimeColumns all = Relevelled(room);
    const bool fitsAsItIs = all.Level_ == Level_ && all.Width() <= room.Width;
    if (!fitsAsItIs && room.Width >= all.ColumnWidth_)
        all.ColumnWidth_ = std::max(room.Width / all.Count(), 1);
    return all.CutTo(room.Width);
}

TimeColumns TimeColumns::Relevelled(Room room) const
{
    // The automatic choice only estimates, and would turn months that still fit into quarters.
    const ZoomLevel chosen = ChooseLevel(room, FirstDay(), LastDay());
    const bool stillFits = Count() <= ColumnsIn(room, Level_);
    return {stillFits ? std::min(chosen, Level_) : chosen, room.Unit, FirstDay(), LastDay()};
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
