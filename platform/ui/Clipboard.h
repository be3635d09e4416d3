#pragma once

#include "platform/ui/Drawing.h"

// Offers the drawing as a metafile of 140 by 100 millimetres and, since few programs paste one, as an image.
void PutOnClipboard(const Drawing& drawing);
