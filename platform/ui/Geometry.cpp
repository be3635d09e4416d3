#include "platform/ui/Geometry.h"

#include <QRect>

QPoint ToQPoint(TPoint point)
{
    return {point.X, point.Y};
}

QRect ToQRect(const TRect& rect)
{
    // QRect would turn a negative size into a mirrored rectangle.
    return {rect.Left, rect.Top, std::max(rect.Width(), 0), std::max(rect.Height(), 0)};
}

TPoint ToTPoint(const QPoint& point)
{
    return {point.x(), point.y()};
}

TRect ToTRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}
