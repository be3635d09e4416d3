#pragma once

#include "views/core/DateItem.h"
#include "views/core/ScrollView.h"
#include "views/grid/SlotColumns.h"

class QScrollBar;
class SlotRect;
class TGridLegend;
struct LegendLines;

// A view with a time grid: a legend in which to choose an assignee, a ruler on which to drag and zoom, and rows of days
// on which to drag the times of a new event. The container keeps the zoom and the assignee.
class TimeGridView : public TScrollView {
public:
    explicit TimeGridView(TCalendarContainer& container);

    void ShowNext() override;
    void ShowPrevious() override;

protected:
    // Makes `day` the current date, and shows it.
    virtual void MoveTo(DayNumber day) = 0;

    // Nothing when the page is too narrow for one column after the day labels.
    std::optional<SlotColumns> FitColumns(const RectBuilder& page, int labelWidth) const;
    void AddLegendAndRuler(RectBuilder& page, const SlotColumns& columns) const;
    // A list for each day from `first` to `last`, from one pass over the tasks.
    std::vector<std::vector<TDateItem>> GatherTimedEvents(DayNumber first, DayNumber last) const;
    // "Add Event..." for the dragged range, and then `more`.
    QMenu* MakeGridMenu(std::vector<MenuItem> more = {});

    virtual void SelectDayRow(TCalRectBase& row) { Select(row); }

    void SelectAt(TPoint point) override;
    void DragSelect(TPoint point) override;
    void EndSelect() override;
    void LaidOut() override;

    void wheelEvent(QWheelEvent* event) override;

private:
    struct TimeRange {
        DayNumber Day = NoDate;
        TimeSlot Start = 0;
        TimeSlot End = LastSlotOfDay;
    };

    std::vector<TGridLegend*> LegendCells() const;
    void ChooseAssignee(TGridLegend& cell);
    // Beside a legend with more lines than it shows.
    void PlaceLegendBar();
    void ScrollLegend(int firstLine);
    // Null without a legend.
    const LegendLines* Legend() const;
    void BeginDrag(SlotRect& strip, TPoint point);

    void CmAddEvent();
    void CmZoomIn() { ZoomTo(Dragged.Start, Dragged.End); }
    void CmZoomOut() { ZoomTo(0, LastSlotOfDay); }
    void ZoomTo(TimeSlot first, TimeSlot last);

    const TBalloonHelp RulerBalloon{TextId::TimeRulerTip};
    QMenu* ZoomMenu;
    QScrollBar* LegendBar;
    SlotRect* Dragging = nullptr;
    int LegendFirstLine = 0; // Kept from one layout to the next.

    // What the menus act on. These are values, so that a layout under an open menu does not take them away.
    TimeRange Dragged;
    std::string AssigneeName;
    Color AssigneeColor;
};
