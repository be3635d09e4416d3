#pragma once

#include "views/grid/TimeGridView.h"

struct DayAgenda;

// The daily itinerary: the date and its phases at the left, the agenda at the right, and the planning grid below both.
class TItineraryView : public TimeGridView {
public:
    explicit TItineraryView(TCalendarContainer& container);

    void ShowDate(const TJulianDate& date) override;
    // Only the start counts.
    void SetDateRange(DayNumber start, DayNumber end) override;
    void BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects) override;

protected:
    void ZoomSelected() override { EditSelectedRow(); }
    // The row is the day shown, so there is no date to report.
    void SelectDayRow(TCalRectBase& row) override { MarkSelected(row); }

private:
    void ShowOnly(DayNumber day);
    void MoveTo(DayNumber day) override;

    // Each takes its room from what is free on the page.
    void AddPlanningGrid(RectBuilder& page, const SlotColumns& columns) const;
    void AddHeading(RectBuilder& page, const DayAgenda& agenda) const;

    const TBalloonHelp ItemBalloon{TextId::ItemTip};
    const TBalloonHelp PhaseBalloon{TextId::PhaseTip};
    const TBalloonHelp GridBalloon{TextId::ItineraryGridTip};
    QMenu* ItemMenu;
    QMenu* GridMenu;
};
