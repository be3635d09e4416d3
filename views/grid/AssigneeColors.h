#pragma once

#include "platform/ui/Color.h"

constexpr int NoAssigneeId = 0;

// The light colour of an assignee's bars and swatch. The colours repeat, but NoAssigneeId has one to itself.
Color GetPaletteColor(int assigneeId);
