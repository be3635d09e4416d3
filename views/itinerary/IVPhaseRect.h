#pragma once

#include "views/core/CalRectBase.h"

// A running phase at the foot of the itinerary's heading, with how far it has come.
class IVPhaseRect : public TaskRect {
public:
    IVPhaseRect(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key, DayNumber day);

    RectKind Kind() const override { return RectKind::ItineraryPhase; }
    bool IsScrollRow() const override { return false; }
    void Paint(Canvas& canvas) const override;

private:
    DayNumber Day;
};
