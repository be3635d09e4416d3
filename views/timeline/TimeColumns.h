#pragma once

#include "store/time/JulianDate.h"
#include "views/timeline/ZoomLevel.h"

#include <vector>

// The time axis of one timeline layout: at least one column, all equally wide, within the days that it may show.
class TimeColumns {
public:
    // What a layout has for its columns. A column is two or three units wide. The columns begin and end within the
    // days from First to Last, which lie within the range of TJulianDate.
    struct Room {
        int Width;
        int Unit;
        DayNumber First = TJulianDate::FirstDay;
        DayNumber Last = TJulianDate::LastDay;
    };

    // As many columns as there is room for.
    static TimeColumns Filling(Room room, DayNumber start, ZoomLevel level);
    // The columns up to `end`, as far as there is room, at a level chosen to suit.
    static TimeColumns Fitting(Room room, DayNumber start, DayNumber end);
    // These days in another room, as far as they fit.
    TimeColumns Refitted(Room room) const;
    // All these days in another room. Unless the columns fit as they are, the new ones share out its width.
    TimeColumns Spread(Room room) const;

    ZoomLevel Level() const { return Level_; }
    int ColumnWidth() const { return ColumnWidth_; }
    int Count() const { return static_cast<int>(ColumnDates.size()) - 1; }
    int Width() const { return Count() * ColumnWidth_; }

    DayNumber FirstDayOf(int column) const { return ColumnDates[column]; }
    DayNumber LastDayOf(int column) const { return ColumnDates[column + 1] - 1; }
    DayNumber FirstDay() const { return FirstDayOf(0); }
    DayNumber LastDay() const { return LastDayOf(Count() - 1); }

    // These three count from the left edge of the first column, and take what lies outside for the nearest end.
    int ColumnOf(DayNumber day) const;
    DayNumber DateAtX(int x) const;
    int DateToX(DayNumber day) const;

private:
    TimeColumns(ZoomLevel level, Room room, DayNumber start, DayNumber end);

    void FillColumnDates(Room room, DayNumber start, DayNumber end);
    TimeColumns Relevelled(Room room, DayNumber start) const;
    TimeColumns CutTo(int width) const;

    ZoomLevel Level_;
    int ColumnWidth_;
    std::vector<DayNumber> ColumnDates; // The first day of each column, and the day after the last.
    // The day that the columns were laid out from, which may lie inside the first one.
    DayNumber Start = NoDate;
};

constexpr int MonthsPerQuarter = 3;
