#pragma once

#include "views/core/DateItem.h"
#include "views/grid/SlotRect.h"

// One day of a time grid, with its timed events as bars on as many lines as they need.
class TGridRect : public SlotRect {
public:
    // `events` are in index order. Without `mostHeight` the row scrolls with the view and may grow to any height. With
    // it the row is fixed, and its lines close up where they would take more.
    TGridRect(const RectBuilder& page, const TRect& area, RectActions actions, const SlotColumns& columns,
              DayNumber day, std::vector<TDateItem> events, std::optional<int> mostHeight = std::nullopt);

    RectKind Kind() const override { return RectKind::GridRow; }
    bool IsScrollRow() const override { return ScrollRow; }
    DayNumber Date() const override { return Day; }
    void Paint(Canvas& canvas) const override;

    Color SelColor; // Of the dragged range.

private:
    struct Bar {
        TaskKey Event;
        int FirstColumn;
        TimeSlot End;
        int Line = 0;
    };

    void AddTask(const TVitalTaskInfo& event);
    // Gives each bar its line, and returns how many lines that took.
    int CountOverlaps();

    TRect AreaOf(const Bar& bar) const;
    void PaintDayLabel(Canvas& canvas) const;
    void PaintBar(Canvas& canvas, const TVitalTaskInfo& event, const TRect& area) const;
    void PaintDescription(Canvas& canvas, std::string_view text, const TRect& bar, Color face) const;

    DayNumber Day;
    bool ScrollRow;
    std::vector<Bar> Bars;
    int Lines = 0;
};
