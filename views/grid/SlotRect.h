#pragma once

#include "views/core/CalRectBase.h"
#include "views/grid/SlotColumns.h"

// A strip of a time grid, the ruler or a day, across which the user drags a range of whole columns.
class SlotRect : public TCalRectBase {
public:
    SlotRect(const RectBuilder& page, const TRect& area, RectActions actions, const SlotColumns& columns);

    void BeginDrag(int x);
    void DragTo(int x);
    TimeSlot RangeStart() const { return Columns.StartOf(FirstSelected); }
    // Where the last column of the range ends, but no later than the last slot of the day.
    TimeSlot RangeEnd() const { return std::min(Columns.StartOf(LastSelected + 1), LastSlotOfDay); }
    bool HoldsSelectionAt(TPoint point) const override { return IsInRange(Columns.ColumnAt(point.X)); }

protected:
    // Cut off at the strip's right edge, which a narrow window puts before the last column.
    TRect ColumnArea(int first, int last) const;
    // Empty unless the strip is selected.
    TRect RangeArea() const;
    bool IsInRange(int column) const { return IsSelected && column >= FirstSelected && column <= LastSelected; }
    void PaintColumnLines(Canvas& canvas, int top) const;

    const SlotColumns Columns;

private:
    int AnchorX = 0;
    int FirstSelected = 0;
    int LastSelected = 0;
};
