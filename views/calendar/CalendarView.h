/*
 * Declares a calendar whose page follows the container's current date. The navigation overrides
 * change that date and the shown range, while BuildRects passes a grid, the gathered tasks and the
 * placed bars from one private helper to the next.
 */
#pragma once

#include "views/calendar/DateRect.h"
#include "views/core/CView.h"

// The monthly and the weekly calendar: a page of day cells, with phases as bars across them.
class TCalendarView : public TCView {
public:
    TCalendarView(TCalendarContainer& container, ViewKind kind);

    void ShowNext() override;
    void ShowPrevious() override;
    void ShowDate(const TJulianDate& date) override;
    void BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects) override;

private:
    struct Grid;
    struct ShownTasks;
    struct PlacedBar;

    // Takes the date from the container, so a new date has to be set there first.
    void ComputeRange();
    void FitRangeToPage();
    void MoveTo(DayNumber day);
    Weekday FirstWeekday() const;
    TDateRect::Style CellStyle() const;

    Grid PlanGrid(const TRect& area) const;
    ShownTasks GatherTasks() const;
    void AddWeekdayHeaders(RectBuilder& page, const Grid& grid) const;
    // Returns where the bars lie.
    std::vector<PlacedBar> AddPhaseBars(RectBuilder& page, const Grid& grid, int row, const ShownTasks& tasks) const;
    // Empties the day lists in `tasks`, so they serve one build only.
    void AddDayCells(RectBuilder& page, const Grid& grid, int row, ShownTasks& tasks,
                     const std::vector<PlacedBar>& bars) const;

    const TBalloonHelp DayBalloon{TextId::CalendarDayTip};
    QMenu* AddMenu;
    ViewKind CalendarKind;
};
