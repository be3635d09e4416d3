#pragma once

#include "views/grid/TimeGridView.h"

// The planner: a row of the time grid for each day of a month, or of a range that the user chose.
class TGridView : public TimeGridView {
public:
    explicit TGridView(TCalendarContainer& container);

    void ShowDate(const TJulianDate& date) override;
    void BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects) override;

private:
    void ComputeRange();
    void MoveTo(DayNumber day) override;
    void AddDayRows(RectBuilder& page, const SlotColumns& columns) const;

    const TBalloonHelp GridBalloon{TextId::PlannerGridTip};
    QMenu* GridMenu;
};
