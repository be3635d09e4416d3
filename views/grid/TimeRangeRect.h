#pragma once

#include "views/grid/SlotRect.h"

// The ruler above a time grid: the hour over the minutes at which each column starts.
class TTimeRangeRect : public SlotRect {
public:
    TTimeRangeRect(const RectBuilder& page, const TRect& area, RectActions actions, const SlotColumns& columns);

    RectKind Kind() const override { return RectKind::TimeRuler; }
    void Paint(Canvas& canvas) const override;
};
