/*
 * Turns drawing calls into lists that a test can search. Texts and boxes take their Order from the
 * one counter Drawn, so GroundOf can tell which fills came before a text; paths carry no order.
 */
#include "tests/support/ui/RecordingCanvas.h"

#include <QtGlobal>

#include <gtest/gtest.h>

void RecordingCanvas::DrawTextLine(const TextLine& line, const Font& font, Color ink)
{
    const TRect cell = TRect{0, 0, font.TextWidth(line.Text), font.Height()}.Moved(line.Origin.X, line.Origin.Y);
    Texts.push_back({std::string(line.Text), cell, font, ink, line.Clip, Drawn++});
}

std::vector<std::string> RecordingCanvas::Strings() const
{
    std::vector<std::string> strings;
    for (const DrawnText& text : Texts)
        strings.push_back(text.Text);
    return strings;
}

const RecordingCanvas::DrawnText& RecordingCanvas::Find(std::string_view text) const
{
    const auto found = std::ranges::find(Texts, text, &DrawnText::Text);
    if (found == Texts.end())
        qFatal("\"%s\" is not among %s", std::string(text).c_str(), testing::PrintToString(Strings()).c_str());
    // The caller holds a reference into Texts, which the next text drawn can invalidate.
    return *found;
}

std::vector<TRect> RecordingCanvas::BoxesFilledWith(Color fill) const
{
    std::vector<TRect> areas;
    for (const DrawnBox& box : Boxes) {
        if (box.Fill == fill)
            areas.push_back(box.Area);
    }
    return areas;
}

std::optional<Color> RecordingCanvas::GroundOf(const DrawnText& text) const
{
    // A clipped text counts only where it shows: a cell from 0 to 100 that is clipped at 40 has
    // its middle at 20, not 50.
    const TRect seen = text.Clip ? text.Cell.Intersection(*text.Clip) : text.Cell;
    const TPoint middle = {(seen.Left + seen.Right) / 2, (seen.Top + seen.Bottom) / 2};
    std::optional<Color> ground;
    // Boxes are in drawing order and the loop runs on to the end, so the last match, the topmost
    // fill, wins.
    for (const DrawnBox& box : Boxes) {
        if (box.Order < text.Order && box.Area.Contains(middle))
            ground = box.Fill;
    }
    return ground;
}

std::ostream& operator<<(std::ostream& out, const TPoint& point)
{
    return out << '(' << point.X << ", " << point.Y << ')';
}

std::ostream& operator<<(std::ostream& out, const TRect& rect)
{
    return out << '(' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ')';
}
