#pragma once

#include "views/core/CalRectBase.h"
#include "views/timeline/TimeColumns.h"

// The ruler of the timeline: months or years above, a label for each column below, and the range dragged on it.
class TDateRangeRect : public TCalRectBase {
public:
    TDateRangeRect(const RectBuilder& page, const TRect& area, RectActions actions,
                   std::shared_ptr<const TimeColumns> columns);

    RectKind Kind() const override { return RectKind::Date; }
    DayNumber Date() const override { return SelFrom; }
    bool HoldsSelectionAt(TPoint point) const override;
    void Paint(Canvas& canvas) const override;

    // A day in the first and in the last of the highlighted columns.
    DayNumber SelFrom = NoDate;
    DayNumber SelTo = NoDate;

private:
    void DrawSelection(Canvas& canvas) const;
    FontRole LabelFont() const;
    void DrawColumn(Canvas& canvas, int column, FontRole labelFont) const;
    void DrawHeadings(Canvas& canvas) const;
    Color ColumnGround(int column, bool isLowerLine) const;

    TRect ColumnBox(int column) const;
    std::string Heading(int column) const;
    bool StartsHeading(int column) const { return column == 0 || Heading(column) != Heading(column - 1); }
    std::string Label(int column) const;

    std::shared_ptr<const TimeColumns> Columns;
};
