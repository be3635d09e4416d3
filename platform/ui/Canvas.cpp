/*
 * Lays out text for all back ends: it cleans the text, breaks it into lines, places them and hands
 * those that show to DrawTextLine. DrawText and WrappedExtent share the cleaning and breaking, so
 * a height measured at a given width is the height drawn at that width. The lines are views into
 * the cleaned copy, which must outlive them. The remaining drawing calls do nothing until a back
 * end overrides them.
 */
#include "platform/ui/Canvas.h"

#include <climits>

namespace {

constexpr int Unlimited = INT_MAX;

bool IsLineBreak(char character)
{
    return character == '\r' || character == '\n';
}

// How much of `paragraph` goes on its first line.
size_t FittingLength(std::string_view paragraph, const Font& font, int width)
{
    size_t lastWordEnd = 0;
    double used = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        const bool isBlank = paragraph[i] == ' ';
        // Marks the first blank after a word, so a run of blanks is left out of the line as a
        // whole. Zero means that there is no place to break yet.
        if (isBlank && i > 0 && paragraph[i - 1] != ' ')
            lastWordEnd = i;
        used += font.Advance(paragraph[i]);
        // Blanks may hang over the edge; a letter may not. With characters 10 wide and a width of
        // 50, "ab cd ef" passes the limit at "e" and breaks at 5, giving "ab cd". A first word
        // that is too wide runs on to its end.
        if (!isBlank && used > width && lastWordEnd > 0)
            return lastWordEnd;
    }
    return paragraph.size();
}

// The text with every line break as one LF, and any other control character as a blank.
std::string Printable(std::string_view text)
{
    std::string printable;
    printable.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The CR of a pair is dropped and its LF makes the break, while a lone CR becomes an LF:
        // "a\r\nb\rc" gives "a\nb\nc".
        if (text.substr(i).starts_with("\r\n"))
            continue;
        // Without the cast, bytes above 0x7F would be negative where char is signed, and would be
        // taken for control characters.
        const bool isControl = static_cast<unsigned char>(text[i]) < ' ' || text[i] == '\x7F';
        printable += IsLineBreak(text[i]) ? '\n' : isControl ? ' ' : text[i];
    }
    return printable;
}

std::vector<std::string_view> BreakIntoLines(std::string_view text, const Font& font, int width)
{
    std::vector<std::string_view> lines;
    // The body runs at least once, so an empty text is one empty line. A final LF adds no line:
    // "a\n" is one.
    do {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        const size_t length = width == Unlimited ? paragraph.size() : FittingLength(paragraph, font, width);
        lines.push_back(paragraph.substr(0, length));
        // After a wrap the next line starts at the next word; after a whole paragraph, behind its
        // LF. The last paragraph may have no LF, hence the limit to the text's size below.
        const size_t next = length < paragraph.size() ? paragraph.find_first_not_of(' ', length) : length + 1;
        text.remove_prefix(std::min(next, text.size()));
    } while (!text.empty());
    return lines;
}

int LeftEdge(const TRect& area, int width, Align align)
{
    // Of a text that cannot be shown whole, the beginning says the most.
    if (align != Align::Left && width > area.Width())
        return area.Left + 1;

    switch (align) {
    case Align::Center:
        return area.Left + (area.Width() - width) / 2;
    case Align::Right:
        return area.Right - width;
    default:
        return area.Left;
    }
}

// A text taller than its area starts above it unless aligned to the top: 140 in a height of 100
// begins 20 higher when centred.
int TopEdge(const TRect& area, int height, VerticalAlign align)
{
    switch (align) {
    case VerticalAlign::Middle:
        return area.Top + (area.Height() - height) / 2;
    case VerticalAlign::Bottom:
        return area.Bottom - height;
    default:
        return area.Top;
    }
}

} // namespace

bool Canvas::IsVisible(const TRect&) const
{
    return true;
}

void Canvas::FillRect(const TRect&, Color) {}
void Canvas::DrawRectangle(const TRect&, const Pen&, Color) {}
void Canvas::DrawPolyline(const std::vector<TPoint>&, const Pen&) {}
void Canvas::DrawPolygon(const std::vector<TPoint>&, const Pen&, Color) {}
void Canvas::DrawTextLine(const TextLine&, const Font&, Color) {}

int Canvas::DrawText(std::string_view text, const TRect& area, const Font& font, Color ink, TextFormat format)
{
    const std::string printable = Printable(text);
    const auto lines = BreakIntoLines(printable, font, format.WordWrap ? area.Width() : Unlimited);
    const int height = static_cast<int>(lines.size()) * font.Height();

    int top = TopEdge(area, height, format.Vertical);
    for (const std::string_view line : lines) {
        const int width = font.TextWidth(line);
        const int left = LeftEdge(area, width, format.Horizontal);
        const TRect cell = {left, top, left + width, top + font.Height()};
        const TRect seen = cell.Intersection(area);
        // Only the top and bottom count here; a line cut at its sides is still drawn under
        // WholeLines.
        const bool isWhole = seen.Top == cell.Top && seen.Bottom == cell.Bottom;
        // A clip is passed only when the cell sticks out of the area, which spares the back end
        // needless clipping.
        if (!seen.IsEmpty() && (isWhole || !format.WholeLines) && IsVisible(seen))
            DrawTextLine({line, {left, top}, seen == cell ? std::nullopt : std::optional(area)}, font, ink);
        // Skipped lines take up their height too, or those below would move up.
        top += font.Height();
    }
    return height;
}

TSize Canvas::WrappedExtent(std::string_view text, const Font& font, int width) const
{
    const std::string printable = Printable(text);
    TSize extent;
    for (const std::string_view line : BreakIntoLines(printable, font, width)) {
        // The width can exceed the one asked for, when a single word does.
        extent.Width = std::max(extent.Width, font.TextWidth(line));
        extent.Height += font.Height();
    }
    return extent;
}
