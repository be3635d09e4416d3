#pragma once

#include "views/core/ScrollView.h"
#include "views/timeline/DateRangeRect.h"

// Tasks as rows against a time axis, by start date or under their assignees.
//
// Moving or zooming chooses the columns. Every later layout, in a resized window or on paper, shows those same days.
class TTimeLineView : public TScrollView {
public:
    TTimeLineView(TCalendarContainer& container, ViewKind kind, ZoomLevel zoom);

    void ShowNext() override;
    void ShowPrevious() override;
    void ShowDate(const TJulianDate& date) override;
    void SetDateRange(DayNumber start, DayNumber end) override;
    void BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects) override;

protected:
    void SelectAt(TPoint point) override;
    void DragSelect(TPoint point) override;
    void EndSelect() override { AnchorX.reset(); }
    void ZoomSelected() override;

private:
    using SharedColumns = std::shared_ptr<const TimeColumns>;

    void ShowFrom(DayNumber start, ZoomLevel level);
    void ShowRange(DayNumber start, DayNumber end);
    DayNumber EarliestPhaseStart() const;
    void SetupColumns(TimeColumns::Room room);
    void AddRows(RectBuilder& page, const SharedColumns& columns) const;

    // NoDate until a range is dragged, and again after a layout.
    DayNumber DragFrom() const { return Ruler ? Ruler->SelFrom : NoDate; }
    DayNumber DragTo() const { return Ruler ? Ruler->SelTo : NoDate; }

    void CmAddPhase();
    // With the dates of the selected task.
    void CmAddActionItem();
    void CmZoomIn();
    bool CeZoomIn() const { return DragFrom() != NoDate; }
    void CmZoomOut();
    void CmZoomPhase();

    const TBalloonHelp BarBalloon{TextId::TimelineBarTip};
    const TBalloonHelp RulerBalloon{TextId::DateRulerTip};
    QMenu* RangeMenu;
    QMenu* ItemMenu;
    ViewKind TimelineKind;

    ZoomLevel ZoomRequest; // Automatic fits the days up to WantedEnd; any other level fills the width.
    DayNumber WantedEnd = NoDate;
    std::optional<TimeColumns> Chosen; // What that request came to. Nothing until the next layout meets it.
    SharedColumns Columns;             // Those on the screen.
    TDateRangeRect* Ruler = nullptr;
    std::optional<int> AnchorX; // Where the button went down on the ruler, while it is held.
};
