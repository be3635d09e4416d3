#pragma once

#include "views/core/CalRectBase.h"

// How much of an action item's time, from its start to its goal, has gone by on `day`.
int ElapsedPercent(const TVitalTaskInfo& action, DayNumber day);
std::string PercentText(int percent);

// A box that is filled that far, with the number in it.
void DrawPercentBar(Canvas& canvas, const TRect& box, int percent, const TViewPrefs& prefs, const TFontSet& fonts);
