/*
 * Draws through a borrowed QPainter in two ways. Level and upright hairlines become filled
 * rectangles of whole pixels, cut to the visible area, while slanted, wide or dashed lines and
 * polygons go through Stroke, which smooths them and then puts the painter back as it was.
 */
#include "platform/ui/PainterCanvas.h"

#include "platform/ui/TextConversion.h"

#include <QPainter>

namespace {

// A point names a pixel, and a stroke runs through the middle of it.
QPointF CenterOf(TPoint point)
{
    return {point.X + 0.5, point.Y + 0.5};
}

QPen ToQPen(const Pen& pen)
{
    return {ToQColor(pen.Ink), static_cast<qreal>(pen.Width), pen.Dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap,
            Qt::RoundJoin};
}

// The pixels of an upright or level line, without its last.
TRect PixelsOf(TPoint from, TPoint to)
{
    // From X 2 to 6 this covers pixels 2 to 5, and from 6 back to 2 it covers 6 down to 3: the end
    // left out is the one the line goes to. Equal points give an empty rectangle.
    if (from.Y == to.Y)
        return from.X <= to.X ? TRect{from.X, to.Y, to.X, to.Y + 1} : TRect{to.X + 1, to.Y, from.X + 1, to.Y + 1};
    return from.Y < to.Y ? TRect{to.X, from.Y, to.X + 1, to.Y} : TRect{to.X, to.Y + 1, to.X + 1, from.Y + 1};
}

QPolygonF ToQPolygon(const std::vector<TPoint>& points)
{
    QPolygonF polygon;
    for (const TPoint point : points)
        polygon << CenterOf(point);
    return polygon;
}

// Smooths slanted strokes for as long as it lives. Everything else is filled rectangles, which stay crisp.
class Stroke {
public:
    Stroke(QPainter& painter, const Pen& pen, const QBrush& fill = {})
        : Painter(painter)
    {
        Painter.save();
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setPen(ToQPen(pen));
        Painter.setBrush(fill);
    }
    ~Stroke() { Painter.restore(); }

    // A temporary Stroke lives until the end of its statement, so the painter is restored right
    // after the one call made through it.
    QPainter* operator->() const { return &Painter; }

private:
    QPainter& Painter;
};

bool IsHairline(const Pen& pen)
{
    return pen.Width == 1 && !pen.Dashed;
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, const TRect& visible)
    : Painter(painter)
    , Visible(visible)
{
}

bool PainterCanvas::IsVisible(const TRect& area) const
{
    return area.Overlaps(Visible);
}

void PainterCanvas::FillRect(const TRect& area, Color fill)
{
    if (const TRect seen = area.Intersection(Visible); !seen.IsEmpty())
        Painter.fillRect(ToQRect(seen), ToQColor(fill));
}

void PainterCanvas::DrawRectangle(const TRect& area, const Pen& outline, Color fill)
{
    if (area.IsEmpty())
        return;

    FillRect(area, fill);
    // Right and Bottom lie just outside the area, hence the - 1. With Left 0 and Right 4, a
    // hairline's top side covers pixels 0 to 2, and the right side starts with pixel 3. The path
    // returns to its first corner to close the outline.
    const std::vector<TPoint> corners = {{area.Left, area.Top},
                                         {area.Right - 1, area.Top},
                                         {area.Right - 1, area.Bottom - 1},
                                         {area.Left, area.Bottom - 1},
                                         {area.Left, area.Top}};
    DrawPolyline(corners, outline);
}

void PainterCanvas::DrawPolyline(const std::vector<TPoint>& points, const Pen& pen)
{
    // Drawn as one path, so that joins and dashes carry on through the corners.
    if (!IsHairline(pen)) {
        Stroke(Painter, pen)->drawPolyline(ToQPolygon(points));
        return;
    }
    // Fewer than two points draw nothing.
    for (size_t i = 1; i < points.size(); ++i)
        DrawSegment(points[i - 1], points[i], pen);
}

void PainterCanvas::DrawSegment(TPoint from, TPoint to, const Pen& pen)
{
    if (from.X == to.X || from.Y == to.Y)
        FillRect(PixelsOf(from, to), pen.Ink);
    else
        Stroke(Painter, pen)->drawLine(CenterOf(from), CenterOf(to));
}

void PainterCanvas::DrawPolygon(const std::vector<TPoint>& points, const Pen& outline, Color fill)
{
    // QPainter joins the last point to the first by itself.
    Stroke(Painter, outline, ToQColor(fill))->drawPolygon(ToQPolygon(points));
}

void PainterCanvas::DrawTextLine(const TextLine& line, const Font& font, Color ink)
{
    if (line.Clip) {
        Painter.save();
        Painter.setClipRect(ToQRect(*line.Clip), Qt::IntersectClip);
    }
    Painter.setFont(font.Native());
    Painter.setPen(ToQColor(ink));
    // QPainter wants the baseline, while the origin is the top of the line: a top at 100 and an
    // ascent of 12 give 112.
    Painter.drawText(line.Origin.X, line.Origin.Y + font.Ascent(), FromCalendarText(line.Text));
    if (line.Clip)
        Painter.restore();
}
