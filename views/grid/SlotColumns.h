#pragma once

#include "store/time/TimeSlot.h"

#include <algorithm>

// How a window of time slots is spread over the columns of a grid. The ruler and the rows below it share one.
struct SlotColumns {
    int Count() const { return ColumnOf(LastSlot) + 1; }
    int ColumnOf(TimeSlot slot) const { return (slot - FirstSlot) / SlotsPerColumn; }
    TimeSlot StartOf(int column) const { return FirstSlot + column * SlotsPerColumn; }
    int LeftOf(int column) const { return Left + column * ColumnWidth; }
    // Beyond either end of the grid, the column at that end.
    int ColumnAt(int x) const { return std::clamp((x - Left) / ColumnWidth, 0, Count() - 1); }

    TimeSlot FirstSlot;
    TimeSlot LastSlot; // It is shown too.
    int SlotsPerColumn;
    int ColumnWidth;
    int Left; // Of the first column. The day labels lie before it.
};
