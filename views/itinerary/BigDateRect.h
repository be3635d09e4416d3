#pragma once

#include "views/core/CalRectBase.h"

// The itinerary's heading: the date, set out like the leaf of a desk calendar.
class TBigDateRect : public TCalRectBase {
public:
    TBigDateRect(const RectBuilder& page, const TRect& area, DayNumber day);

    void Paint(Canvas& canvas) const override;

private:
    DayNumber Day;
};
