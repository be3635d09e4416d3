#pragma once

#include "views/core/CalRectBase.h"
#include "views/core/DateItem.h"

// The cell of one day: its number, its first anniversary, and as many lines of its events and deadlines as fit.
class TDateRect : public TCalRectBase {
public:
    enum class Style { Month, HorizontalWeek, VerticalWeek };

    // `items` are the day's tasks, in index order. Entries stay above `barsTop`, where the cell's phase bars begin.
    TDateRect(const RectBuilder& page, const TRect& area, RectActions actions, DayNumber day, Style style,
              std::vector<TDateItem> items, int barsTop);

    RectKind Kind() const override { return RectKind::Date; }
    DayNumber Date() const override { return Day; }
    void Paint(Canvas& canvas) const override;

private:
    // Each returns how much room it took.
    int PaintDayBox(Canvas& canvas) const;
    int PaintAnniversary(Canvas& canvas, int left) const;
    int PaintEvent(Canvas& canvas, const TVitalTaskInfo& event, TRect area) const;
    void PaintEntries(Canvas& canvas, TRect area) const;
    int PaintEntry(Canvas& canvas, const TVitalTaskInfo& task, const TRect& area) const;

    std::string EventText(const TVitalTaskInfo& event) const;
    TextFormat EntryFormat() const;
    // Where the entries end, above the phase bars.
    int EntriesBottom() const;

    DayNumber Day;
    Style Look;
    std::vector<TDateItem> Items;
    int BarsTop;
};
