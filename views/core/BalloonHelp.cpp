/*
 * Draws a tip beside an item, with a pointer towards it. DrawItemTip picks the side of the item
 * with the largest area, sizes the box for that region, places it a pointer's length from the item
 * and draws the outline before the text. The same side must go to both PlaceBox and Outline, or
 * the pointer would leave the wrong edge. The arithmetic takes the client area to start at 0, 0.
 */
#include "views/core/BalloonHelp.h"

#include <array>

namespace {

constexpr Color Yellow = {255, 255, 0};
constexpr int PointerLength = 20;
constexpr int PointerHalfWidth = 5;
constexpr TSize Padding = {5, 2};

enum class Side { Above, Below, Right, Left };

struct Region {
    Side Where;
    TRect Area;
};

Region RoomiestRegion(const TRect& client, const TRect& item)
{
    const std::array<Region, 4> regions = {{
        {Side::Above, {0, 0, client.Right, item.Top}},
        {Side::Below, {0, item.Bottom, client.Right, client.Bottom}},
        {Side::Right, {item.Right, 0, client.Right, client.Bottom}},
        {Side::Left, {0, 0, item.Left, client.Bottom}},
    }};
    // In a client of 400 by 300, an item from 100, 50 to 200, 80 leaves 20000 above, 88000 below,
    // 60000 right and 30000 left, so the tip goes below. On a tie the earlier region wins.
    return std::ranges::max(regions, {}, [](const Region& region) {
        return static_cast<int64_t>(region.Area.Width()) * region.Area.Height();
    });
}

// A quarter of the region wide, or wider where the box would otherwise be too tall to be read.
TSize BoxSize(const Canvas& canvas, std::string_view text, const Font& font, const TRect& region)
{
    // At least 1, because a step of 0 would never widen the box and the loop might not end.
    const int step = std::max(region.Width() / 4, 1);
    for (int width = step;; width += step) {
        const TSize extent = canvas.WrappedExtent(text, font, width - 2 * Padding.Width);
        const TSize box = {extent.Width + 2 * Padding.Width, extent.Height + 2 * Padding.Height};
        // A region 400 wide is tried at 100, 200, 300 and 400. The last width is taken even if the
        // box is still too tall.
        if (box.Height + PointerLength <= region.Height() || width + step > region.Width())
            return box;
    }
}

// Where something `length` long starts when it is centred on from..to, but kept within 0..limit.
int Centered(int length, int from, int to, int limit)
{
    // The max comes last, so something longer than the limit starts at 0 and overruns only at its
    // far end.
    return std::max(std::min((from + to - length) / 2, limit - length), 0);
}

TRect PlaceBox(TSize size, Side side, const TRect& client, const TRect& item)
{
    const TRect box = {0, 0, size.Width, size.Height};
    const int left = Centered(size.Width, item.Left, item.Right, client.Right);
    const int top = Centered(size.Height, item.Top, item.Bottom, client.Bottom);
    switch (side) {
    case Side::Above:
        return box.Moved(left, item.Top - PointerLength - size.Height);
    case Side::Below:
        return box.Moved(left, item.Bottom + PointerLength);
    case Side::Right:
        return box.Moved(item.Right + PointerLength, top);
    default:
        return box.Moved(item.Left - PointerLength - size.Width, top);
    }
}

// The rounded box and its pointer as one shape, clockwise from the top left.
std::vector<TPoint> Outline(const TRect& box, Side side)
{
    const int left = box.Left;
    const int top = box.Top;
    const int right = box.Right - 1;
    const int bottom = box.Bottom - 1;
    const TPoint middle = {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};

    std::vector<TPoint> points;
    // An edge that runs in the direction `along` has its outside a quarter turn to the left.
    const auto addEdge = [&](Side pointerSide, TPoint center, TPoint corner, TPoint along) {
        const auto add = [&](TPoint from, int forward, int outward) {
            // With `along` at 1, 0 on the top edge, an outward 20 lowers Y by 20, which is up and
            // out of the box.
            points.push_back(
                {from.X + forward * along.X + outward * along.Y, from.Y + forward * along.Y - outward * along.X});
        };
        if (side == pointerSide) {
            add(center, -PointerHalfWidth, 0);
            add(center, 0, PointerLength);
            add(center, PointerHalfWidth, 0);
        }
        // Cuts the corner in five points, from 5 before it to 5 along the next edge. A top right
        // corner at 100, 0 gives 95, 0, then 97, 0, then 99, 1, then 100, 3 and 100, 5.
        for (const TPoint step : {TPoint{5, 0}, {3, 0}, {1, 1}, {0, 3}, {0, 5}})
            add(corner, -step.X, -step.Y);
    };
    // The pointer sits on the edge that faces the item, so a box below its item carries it on top.
    addEdge(Side::Below, {middle.X, top}, {right, top}, {1, 0});
    addEdge(Side::Left, {right, middle.Y}, {right, bottom}, {0, 1});
    addEdge(Side::Above, {middle.X, bottom}, {left, bottom}, {-1, 0});
    addEdge(Side::Right, {left, middle.Y}, {left, top}, {0, -1});
    return points;
}

} // namespace

void TBalloonHelp::DrawItemTip(Canvas& canvas, const TRect& client, const TRect& item, const Font& font) const
{
    const Region region = RoomiestRegion(client, item);
    const TRect box = PlaceBox(BoxSize(canvas, Text, font, region.Area), region.Where, client, item);

    canvas.DrawPolygon(Outline(box, region.Where), {Black}, Yellow);
    // The inset takes off the padding that BoxSize added, so the text wraps in the width of its
    // measured extent.
    canvas.DrawText(Text, box.Inset(Padding.Width, Padding.Height), font, Black, {.WordWrap = true});
}
