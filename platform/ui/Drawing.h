#pragma once

#include "platform/ui/Geometry.h"

class Canvas;

// A picture that can draw itself on any canvas, from 0,0 to its size.
class Drawing {
public:
    virtual ~Drawing() = default;

    virtual TSize Size() const = 0;
    virtual void Paint(Canvas& canvas) const = 0;

    // The factor, 1 at most, that brings its longer side within `limit`.
    double ScaleToFit(int limit) const { return 1.0 * limit / std::max({Size().Width, Size().Height, limit}); }
};
