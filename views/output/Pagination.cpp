#include "views/output/Pagination.h"

#include "platform/ui/Printout.h"

namespace {

constexpr int LeastRoomForRows = PrinterPixelsPerInch / 2;

std::vector<const TCalRectBase*> RowsOf(const RectArray& rects)
{
    std::vector<const TCalRectBase*> rows;
    for (const auto& rect : rects) {
        if (rect->IsScrollRow())
            rows.push_back(rect.get());
    }
    return rows;
}

// From the first row down to the end of the band, or to a fixed rect that stands in the way.
TRect RoomForRows(const RectArray& rects, const TRect& firstRow, const TRect& band)
{
    const TRect below = {firstRow.Left, firstRow.Top, firstRow.Right, band.Bottom};
    TRect room = {band.Left, below.Top, band.Right, below.Bottom};
    for (const auto& rect : rects) {
        if (!rect->IsScrollRow() && rect->Overlaps(below))
            room.Bottom = std::min(room.Bottom, rect->Top);
    }
    return room;
}

// The headings at the foot of a page, which belong with the rows that the next page begins with. A page of nothing
// but headings keeps them.
std::vector<const TCalRectBase*> TakeTrailingHeadings(std::vector<const TCalRectBase*>& placed)
{
    auto first = placed.end();
    while (first != placed.begin() && (*std::prev(first))->HeadsRows())
        --first;
    if (first == placed.begin())
        return {};
    std::vector<const TCalRectBase*> headings(first, placed.end());
    placed.erase(first, placed.end());
    return headings;
}

// What the page's heading and rows would need with `row` below them.
int HeightWith(const PrintedPage& page, const TCalRectBase& row)
{
    return (page.Heading ? page.Heading->Height() : 0) + row.Bottom - page.Rows.front()->Top;
}

std::vector<PrintedPage> DealRows(const RectArray& rects, const TRect& band)
{
    std::vector<PrintedPage> pages(1);
    const std::vector<const TCalRectBase*> rows = RowsOf(rects);
    if (rows.empty())
        return pages;

    PrintedPage blank = {.RowArea = RoomForRows(rects, *rows.front(), band)};
    if (blank.RowArea.Height() >= LeastRoomForRows)
        pages.clear();
    else
        blank = {.HasFixedRects = false, .RowArea = band};

    pages.push_back(blank);
    const TCalRectBase* heading = nullptr;
    for (const TCalRectBase* row : rows) {
        PrintedPage& page = pages.back();
        if (!page.Rows.empty() && HeightWith(page, *row) > blank.RowArea.Height()) {
            PrintedPage next = blank;
            next.Rows = TakeTrailingHeadings(page.Rows);
            if (next.Rows.empty() && !row->HeadsRows() && heading
                && heading->Height() + row->Height() <= blank.RowArea.Height())
                next.Heading = heading;
            pages.push_back(std::move(next));
        }
        if (row->HeadsRows())
            heading = row;
        pages.back().Rows.push_back(row);
    }
    return pages;
}

int PartsOfFixedRects(const RectArray& rects)
{
    int parts = 1;
    for (const auto& rect : rects) {
        if (!rect->IsScrollRow())
            parts = std::max(parts, rect->PartCount());
    }
    return parts;
}

// The first page always has the fixed rects.
void DealParts(std::vector<PrintedPage>& pages, int parts)
{
    const PrintedPage noRows = {.RowArea = pages.front().RowArea};
    for (auto withFixedRects = std::ranges::count_if(pages, &PrintedPage::HasFixedRects); withFixedRects < parts;
         ++withFixedRects)
        pages.push_back(noRows);
    int part = 0;
    for (PrintedPage& page : pages) {
        if (page.HasFixedRects) {
            page.Part = part;
            part = (part + 1) % parts;
        }
    }
}

} // namespace

std::vector<PrintedPage> Paginate(const RectArray& rects, const TRect& band)
{
    std::vector<PrintedPage> pages = DealRows(rects, band);
    DealParts(pages, PartsOfFixedRects(rects));
    return pages;
}
