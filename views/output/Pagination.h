#pragma once

#include "views/core/RectArray.h"

// One page of a layout that was made as if the paper were as long as needed.
struct PrintedPage {
    bool HasFixedRects = true;
    int Part = 0; // Of those fixed rects that show a part of themselves on each page (`TCalRectBase::PaintPart`).
    // The heading of the rows that the page goes on with, shown again at the top of its row area. Null where the page
    // begins with a heading, or with rows that have none.
    const TCalRectBase* Heading = nullptr;
    std::vector<const TCalRectBase*> Rows;
    TRect RowArea; // Where on the paper the heading and the rows go, the first at its top. They are clipped to it.
};

// Deals the rows out to at least one page, each row once and clear of the fixed rects. A row that is too tall gets a
// page of its own, and a heading goes with the row below it, and comes again above the rows under it on a later page.
// Where the fixed rects leave no room, they take the first page and the rows follow without them. Each page with the
// fixed rects shows the next of their parts, and where they have more parts than the rows need pages, pages with no
// rows follow until every part has been shown; later pages start over from the first part.
std::vector<PrintedPage> Paginate(const RectArray& rects, const TRect& band);
