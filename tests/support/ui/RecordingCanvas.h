#pragma once

#include "platform/ui/Canvas.h"

#include <ostream>

// Keeps what was drawn on it, in the order of drawing.
class RecordingCanvas : public Canvas {
public:
    // One line of text, and the cell it would fill if it were not clipped.
    struct DrawnText {
        std::string Text;
        TRect Cell;
        Font Face;
        Color Ink;
        std::optional<TRect> Clip;
        int Order = 0; // Among the texts and boxes.
    };

    struct DrawnBox {
        TRect Area;
        Color Fill;
        std::optional<Pen> Outline;
        int Order = 0;
    };

    struct DrawnPath {
        std::vector<TPoint> Points;
        Pen Stroke;
        std::optional<Color> Fill; // A polygon has one.
    };

    void FillRect(const TRect& area, Color fill) override { Boxes.push_back({area, fill, {}, Drawn++}); }
    void DrawRectangle(const TRect& area, const Pen& outline, Color fill) override
    {
        Boxes.push_back({area, fill, outline, Drawn++});
    }
    void DrawPolyline(const std::vector<TPoint>& points, const Pen& pen) override { Paths.push_back({points, pen}); }
    void DrawPolygon(const std::vector<TPoint>& points, const Pen& outline, Color fill) override
    {
        Paths.push_back({points, outline, fill});
    }

    std::vector<std::string> Strings() const;
    // The first line with exactly this text. A text that was not drawn ends the test program.
    const DrawnText& Find(std::string_view text) const;
    std::vector<TRect> BoxesFilledWith(Color fill) const;
    // What was last filled under the middle of the text's visible part before it was drawn. Nothing when it lies on
    // no box.
    std::optional<Color> GroundOf(const DrawnText& text) const;

    std::vector<DrawnText> Texts;
    std::vector<DrawnBox> Boxes;
    std::vector<DrawnPath> Paths;

protected:
    void DrawTextLine(const TextLine& line, const Font& font, Color ink) override;

private:
    int Drawn = 0;
};

std::ostream& operator<<(std::ostream& out, const TPoint& point);
std::ostream& operator<<(std::ostream& out, const TRect& rect);
