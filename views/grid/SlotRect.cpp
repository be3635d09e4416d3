/*
 * Turns a horizontal drag into a range of whole columns and works out the areas to paint for it.
 * BeginDrag sets the anchor that DragTo compares with, so it has to come first.
 */
#include "views/grid/SlotRect.h"

SlotRect::SlotRect(const RectBuilder& page, const TRect& area, RectActions actions, const SlotColumns& columns)
    : TCalRectBase(page, area, actions)
    , Columns(columns)
{
}

void SlotRect::BeginDrag(int x)
{
    AnchorX = x;
    FirstSelected = LastSelected = Columns.ColumnAt(x);
}

void SlotRect::DragTo(int x)
{
    if (x > AnchorX && x < Right) {
        // The start stays, so a drag that went left first covers all that it passed.
        LastSelected = Columns.ColumnAt(x);
    } else if (x <= AnchorX && x > Columns.Left) {
        // Going left, the range ends at the anchor: from column 5 back to 2, it is 2 to 5.
        FirstSelected = Columns.ColumnAt(x);
        LastSelected = Columns.ColumnAt(AnchorX);
    }
}

TRect SlotRect::ColumnArea(int first, int last) const
{
    return Intersection({Columns.LeftOf(first), Top, Columns.LeftOf(last + 1), Bottom});
}

TRect SlotRect::RangeArea() const
{
    return IsSelected ? ColumnArea(FirstSelected, LastSelected) : TRect();
}

void SlotRect::PaintColumnLines(Canvas& canvas, int top) const
{
    const Pen pen = GetPen(ColorRole::Lines);
    // Runs from 1 up to Count, so each line closes the column before it.
    for (int column = 1; column <= Columns.Count() && Columns.LeftOf(column) < Right; ++column)
        canvas.DrawLine({Columns.LeftOf(column), top}, {Columns.LeftOf(column), Bottom}, pen);
}
