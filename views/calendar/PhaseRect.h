#pragma once

#include "views/core/CalRectBase.h"

// The stretch of a phase that lies in one row of the calendar. It is only drawn: a click goes to the day beneath it.
class TPhaseRect : public TCalRectBase {
public:
    TPhaseRect(const RectBuilder& page, const TRect& area, TaskKey phase);

    RectKind Kind() const override { return RectKind::PhaseBar; }
    void Paint(Canvas& canvas) const override;

private:
    TaskKey Phase;
};

int PhaseBarHeight(PhaseLook look, const TFontSet& fonts);
void DrawPhaseBar(Canvas& canvas, const TRect& bar, PhaseLook look, std::string_view text, Color face,
                  const TViewPrefs& prefs, const TFontSet& fonts);
