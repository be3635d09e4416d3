#include "platform/ui/MetafileCanvas.h"

#include <QFont>

#include <cmath>

namespace {

using Function = MetafileFunction;

// It should matter only behind text and between dashes, but libwmf makes every fill translucent unless it is Opaque.
enum BackgroundMode { Transparent = 1, Opaque };

std::string ColorWords(Color color)
{
    return {static_cast<char>(color.Red), static_cast<char>(color.Green), static_cast<char>(color.Blue), '\0'};
}

// The characters of a line that are worth writing, with the left edge of each and the right edge of the last.
struct PlacedText {
    std::string Text;
    std::vector<double> Edges;
};

// Many readers ignore a clipping rectangle, so the characters that it would mostly hide are left out.
PlacedText PlaceCharacters(const TextLine& line, const Font& font)
{
    PlacedText placed;
    double x = line.Origin.X;
    for (const char character : line.Text) {
        const double right = x + font.Advance(character);
        const double middle = (x + right) / 2;
        if (!line.Clip || (middle >= line.Clip->Left && middle <= line.Clip->Right)) {
            if (placed.Edges.empty())
                placed.Edges.push_back(x);
            placed.Text += character;
            placed.Edges.push_back(right);
        }
        x = right;
    }
    return placed;
}

} // namespace

std::string MetafileCanvas::RenderMetafile(const Drawing& drawing, MapMode mode)
{
    MetafileCanvas canvas(drawing, mode);
    drawing.Paint(canvas);
    return canvas.Records.Finish();
}

MetafileCanvas::MetafileCanvas(const Drawing& drawing, MapMode mode)
    : Frame{0, 0, drawing.Size().Width, drawing.Size().Height}
    , Scale(drawing.ScaleToFit(INT16_MAX))
{
    constexpr int leftOfBaseline = 24;
    Records.Add(Function::SetMapMode, Words({static_cast<int>(mode)}));
    Records.Add(Function::SetWindowOrigin, Words({0, 0}));
    Records.Add(Function::SetWindowExtent, Words({ScaledSize(Frame.Height()), ScaledSize(Frame.Width())}));
    Records.Add(Function::SetTextAlign, Words({leftOfBaseline}));
}

void MetafileCanvas::FillRect(const TRect& area, Color fill)
{
    if (area.IsEmpty())
        return;
    // Readers agree on the size of a polygon without an outline, but not on that of such a rectangle.
    SelectPen(std::nullopt);
    SelectBrush(fill);
    AddPoints(Function::Polygon,
              {{area.Left, area.Top}, {area.Right, area.Top}, {area.Right, area.Bottom}, {area.Left, area.Bottom}});
}

void MetafileCanvas::DrawRectangle(const TRect& area, const Pen& outline, Color fill)
{
    if (area.IsEmpty())
        return;
    const int right = area.Right - 1;
    const int bottom = area.Bottom - 1;
    DrawPolygon({{area.Left, area.Top}, {right, area.Top}, {right, bottom}, {area.Left, bottom}}, outline, fill);
}

void MetafileCanvas::DrawPolyline(const std::vector<TPoint>& points, const Pen& pen)
{
    SelectPen(pen);
    AddPoints(Function::Polyline, points);
}

void MetafileCanvas::DrawPolygon(const std::vector<TPoint>& points, const Pen& outline, Color fill)
{
    // Dashes need the other background mode, so they follow the fill.
    SelectPen(outline.Dashed ? std::nullopt : std::optional(outline));
    SelectBrush(fill);
    AddPoints(Function::Polygon, points);
    if (outline.Dashed && !points.empty()) {
        std::vector<TPoint> closed = points;
        closed.push_back(points.front());
        DrawPolyline(closed, outline);
    }
}

void MetafileCanvas::DrawTextLine(const TextLine& line, const Font& font, Color ink)
{
    const PlacedText placed = PlaceCharacters(line, font);
    if (placed.Text.empty())
        return;
    SelectFont(font);
    Records.Set(Function::SetBackgroundMode, Words({Transparent}));
    Records.Set(Function::SetTextColor, ColorWords(ink));

    constexpr int clipped = 4;
    const int length = static_cast<int>(placed.Text.size());
    std::string record =
        Words({Scaled(line.Origin.Y + font.Ascent()), Scaled(placed.Edges.front()), length, line.Clip ? clipped : 0});
    if (const auto& clip = line.Clip)
        record += Words({Scaled(clip->Left), Scaled(clip->Top), Scaled(clip->Right), Scaled(clip->Bottom)});
    record.append(placed.Text).append(length % 2, '\0');
    // With the advances given, the text keeps its width in whatever font the reader finds.
    for (int i = 0; i < length; ++i)
        record += Words({Scaled(placed.Edges[i + 1]) - Scaled(placed.Edges[i])});
    Records.Add(Function::ExtendedText, record);
}

void MetafileCanvas::SelectPen(const std::optional<Pen>& pen)
{
    enum Style { Solid = 0, Dashed = 1, None = 5 };
    Records.Set(Function::SetBackgroundMode, Words({pen && pen->Dashed ? Transparent : Opaque}));
    Records.Select(Function::CreatePen,
                   pen ? Words({pen->Dashed ? Dashed : Solid, ScaledSize(pen->Width), 0}) + ColorWords(pen->Ink)
                       : Words({None, 0, 0}) + ColorWords(Black));
}

void MetafileCanvas::SelectBrush(Color fill)
{
    constexpr int solid = 0;
    Records.Select(Function::CreateBrush, Words({solid}) + ColorWords(fill) + Words({0}));
}

void MetafileCanvas::SelectFont(const Font& font)
{
    constexpr int regularWeight = 400;
    constexpr int boldWeight = 700;
    constexpr size_t faceSize = 32;

    // A negative height is the size of the em, which every reader takes alike. The other fields stay at their defaults,
    // among them Windows-1252.
    const int height = -ScaledSize(font.Native().pixelSize());
    const int weight = font.GetStyle() == Font::Style::Bold ? boldWeight : regularWeight;
    const int italic = font.GetStyle() == Font::Style::Italic ? 1 : 0;
    std::string face = font.Face().substr(0, faceSize - 1);
    face.resize(faceSize);
    Records.Select(Function::CreateFont, Words({height, 0, 0, 0, weight, italic, 0, 0, 0}) + face);
}

void MetafileCanvas::AddPoints(MetafileFunction function, const std::vector<TPoint>& points)
{
    std::string record = Words({static_cast<int>(points.size())});
    for (const TPoint point : points)
        record += Words({Scaled(point.X), Scaled(point.Y)});
    Records.Add(function, record);
}

int MetafileCanvas::Scaled(double coordinate) const
{
    return static_cast<int>(std::clamp<long>(std::lround(coordinate * Scale), INT16_MIN, INT16_MAX));
}
