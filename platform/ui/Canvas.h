#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

#include <optional>
#include <vector>

struct Pen {
    Color Ink;
    int Width = 1;
    bool Dashed = false;

    bool operator==(const Pen&) const = default;
};

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextFormat {
    Align Horizontal = Align::Left;
    VerticalAlign Vertical = VerticalAlign::Top;
    bool WordWrap = false;
    // A line that the area would cut at its top or its bottom is left out, so that no sliver of it shows.
    bool WholeLines = false;
};

// One line of text, ready to be put on a device. It holds no control characters.
struct TextLine {
    std::string_view Text;
    TPoint Origin;             // The top left corner of its cell.
    std::optional<TRect> Clip; // Nothing when it needs none.
};

// Something to draw on: the screen, paper or a metafile. It has no current pen, brush or font; each call names its own.
// Text is Windows-1252, has no background, and is measured and wrapped here, alike for every back end.
//
// This class itself draws nothing, and serves for laying out.
class Canvas {
public:
    virtual ~Canvas() = default;

    // False when drawing there would be wasted.
    virtual bool IsVisible(const TRect& area) const;

    virtual void FillRect(const TRect& area, Color fill);
    // The outline lies just inside `area`.
    virtual void DrawRectangle(const TRect& area, const Pen& outline, Color fill);
    // Leaves out its last point.
    virtual void DrawPolyline(const std::vector<TPoint>& points, const Pen& pen);
    virtual void DrawPolygon(const std::vector<TPoint>& points, const Pen& outline, Color fill);
    void DrawLine(TPoint from, TPoint to, const Pen& pen) { DrawPolyline({from, to}, pen); }

    // Returns the height of the whole text, seen or not.
    int DrawText(std::string_view text, const TRect& area, const Font& font, Color ink, TextFormat format = {});
    // The size of the text when it is wrapped at `width`. A word that is wider still gets a line of its own.
    TSize WrappedExtent(std::string_view text, const Font& font, int width) const;

protected:
    virtual void DrawTextLine(const TextLine& line, const Font& font, Color ink);
};
