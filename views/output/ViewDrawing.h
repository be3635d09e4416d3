#pragma once

#include "platform/ui/Drawing.h"
#include "views/core/RectArray.h"

class TCView;

// A view as one picture: as wide as its window, and as tall as all its rows need.
class ViewDrawing : public Drawing {
public:
    explicit ViewDrawing(TCView& view);

    TSize Size() const override { return Size_; }
    void Paint(Canvas& canvas) const override;

private:
    RectArray Rects{LayoutFor::Picture};
    TSize Size_;
    Color Background;
};
