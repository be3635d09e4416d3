/*
 * Integer points, sizes and rectangles for layout, with conversions to and from Qt's types.
 * Rectangle operations return a new value, except Offset, which changes its own. None of them
 * forces the edges into order, so a result can be inverted, which IsEmpty also reports as empty.
 */
#pragma once

#include <algorithm>

class QPoint;
class QRect;

struct TPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const TSize&) const = default;
};

// A half-open rectangle: the right and bottom edges lie outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    constexpr bool Contains(TPoint point) const
    {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }

    // Sharing an edge is not enough: 0,0,10,10 and 10,0,20,10 do not overlap, as 10 > 10 fails.
    constexpr bool Overlaps(const TRect& other) const
    {
        return Right > other.Left && other.Right > Left && Bottom > other.Top && other.Bottom > Top;
    }

    constexpr TRect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    // Smaller by `dx` at the left and at the right, and by `dy` at the top and at the bottom.
    constexpr TRect Inset(int dx, int dy) const { return {Left + dx, Top + dy, Right - dx, Bottom - dy}; }
    constexpr TRect WithHeight(int height) const { return {Left, Top, Right, Top + height}; }

    // Rectangles that lie apart give an inverted result: 0,0,10,10 and 20,0,30,10 give 20,0,10,10,
    // whose width is -10. Test IsEmpty before using the size.
    constexpr TRect Intersection(const TRect& other) const
    {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }

    constexpr void Offset(int dx, int dy) { *this = Moved(dx, dy); }

    bool operator==(const TRect&) const = default;
};

QPoint ToQPoint(TPoint point);
QRect ToQRect(const TRect& rect);
TPoint ToTPoint(const QPoint& point);
TRect ToTRect(const QRect& rect);
