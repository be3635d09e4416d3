#pragma once

#include "views/core/RectArray.h"

// One page of a layout that was made as if the paper were as long as needed.
struct PrintedPage {
    bool HasFixedRects = true;
    std::vector<const TCalRectBase*> Rows;
    TRect RowArea; // Where on the paper the rows go, the first at its top. They are clipped to it.
};

// Deals the rows out to at least one page, each row once and clear of the fixed rects. A row that is too tall gets a
// page of its own, and a heading goes with the row below it. Where the fixed rects leave no room, they take the first
// page and the rows follow without them.
std::vector<PrintedPage> Paginate(const RectArray& rects, const TRect& band);
