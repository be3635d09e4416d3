/*
 * Lays out a legend, scrolls it and paints it, whole or in parts. AddLegend settles the line
 * counts and the band, then gives each cell its index and a copy of those LegendLines. From these
 * a cell works out its own place again through CellArea when the legend scrolls or a part is
 * painted. The copies are separate, so a scroll has to reach every cell with the same first line.
 */
#include "views/grid/GridLegend.h"

#include "views/core/CalendarContainer.h"
#include "views/core/RectBuilder.h"
#include "views/grid/AssigneeColors.h"

namespace {

constexpr int Padding = 4;
constexpr int MostPercentOfPage = 33;

std::string_view NameOf(const TAssigneeNode* assignee)
{
    return assignee ? std::string_view(assignee->Name) : "Unassigned";
}

// What a cell needs to show its swatch and the longest of the names whole.
int WidestCell(const TFontSet& fonts, const std::vector<const TAssigneeNode*>& assignees, int cellHeight)
{
    int widest = 0;
    for (const TAssigneeNode* assignee : assignees)
        widest = std::max(widest, fonts[FontRole::Entry].TextWidth(NameOf(assignee)));
    // Follows what PaintIn sets aside: padding at both sides and a square as wide as the cell is
    // high. AddLegend divides by the result, so it is at least 1.
    return std::max(2 * fonts.Scaled(Padding) + cellHeight + widest + fonts.Scaled(2), 1);
}

} // namespace

TRect LegendLines::CellArea(int index) const
{
    const int line = index / PerLine - First;
    // A hidden cell still gets the band's corner as its position, from which Following can tell
    // how far the layout has moved it.
    if (line < 0 || line >= Shown)
        return {Band.Left, Band.Top, Band.Left, Band.Top};
    const int column = index % PerLine;
    const int width = Band.Width() / PerLine;
    TRect area = TRect{0, 0, width, CellHeight}.Moved(Band.Left + column * width, Band.Top + line * CellHeight);
    // Takes up what the division leaves over: in a band 402 wide, the fourth cell runs from 300 to
    // 402.
    if (column == PerLine - 1 || index == CellCount - 1)
        area.Right = Band.Right;
    return area;
}

TGridLegend::TGridLegend(const RectBuilder& page, const TRect& area, const TAssigneeNode* assignee, int index,
                         const LegendLines& lines)
    : TCalRectBase(page, area)
    , Assignee(assignee ? assignee->Name : "")
    , Swatch(GetPaletteColor(assignee ? assignee->AssigneeId : NoAssigneeId))
    , Index(index)
    , Lines(lines)
{
}

LegendLines TGridLegend::Following() const
{
    LegendLines lines = Lines;
    const TRect placed = Lines.CellArea(Index);
    lines.Band = Lines.Band.Moved(Left - placed.Left, Top - placed.Top);
    return lines;
}

void TGridLegend::ShowLinesFrom(int first)
{
    // The moved band must be stored along with the new rect, or the next call of Following would
    // measure from the wrong place.
    Lines = Following();
    Lines.First = std::clamp(first, 0, Lines.MostFirst());
    static_cast<TRect&>(*this) = Lines.CellArea(Index);
}

void TGridLegend::Paint(Canvas& canvas) const
{
    if (!IsEmpty()) // Else its line is scrolled out of the legend.
        PaintIn(canvas, *this);
}

void TGridLegend::PaintPart(Canvas& canvas, int part) const
{
    // The parts share the lines evenly, so that the last is not left with a few. A part with a line less comes last.
    LegendLines lines = Following();
    const int parts = lines.Parts();
    const auto firstOf = [&](int nth) { return (nth * lines.Count + parts - 1) / parts; };
    lines.First = firstOf(part);
    lines.Shown = firstOf(part + 1) - lines.First;
    if (const TRect cell = lines.CellArea(Index); !cell.IsEmpty())
        PaintIn(canvas, cell);
}

void TGridLegend::PaintIn(Canvas& canvas, const TRect& cell) const
{
    const std::string name = Assignee.empty() ? "Unassigned" : Assignee;
    const Color fill = GetColor(ColorRole::Fill);
    canvas.FillRect(cell, fill);

    const int padding = Fonts.Scaled(Padding);
    TRect label = cell.Inset(padding, padding);
    label.Left += cell.Height();
    if (IsHighlighted) {
        TRect frame = cell.Inset(TextGap(), TextGap());
        frame.Right = std::min(frame.Right, label.Left + Fonts[FontRole::Entry].TextWidth(name) + TextGap());
        canvas.DrawRectangle(frame, {.Ink = InkOn(fill), .Width = Fonts.Scaled(1), .Dashed = true}, fill);
    }
    const TRect square =
        cell.Intersection({cell.Left, cell.Top, cell.Left + cell.Height(), cell.Bottom}).Inset(padding, padding);
    canvas.DrawRectangle(square, {Black}, Swatch);
    DrawRectText(canvas, name, label, FontRole::Entry, fill);
}

void AddLegend(RectBuilder& page, std::vector<const TAssigneeNode*> assignees, int firstLine, int barWidth)
{
    // The null entry makes at least one cell, so Count is not zero below.
    assignees.insert(assignees.begin(), nullptr);
    const TRect room = page.Free;
    LegendLines lines;
    lines.CellCount = static_cast<int>(assignees.size());
    lines.CellHeight = page.Fonts.FontHeight(FontRole::Entry) + 2 * page.Fonts.Scaled(Padding);
    // A name cut short on paper stays so: the longest sets how many cells a line holds, even if that is one.
    if (!page.IsForScreen)
        lines.PerLine = std::max(room.Width() / WidestCell(page.Fonts, assignees, lines.CellHeight), 1);
    lines.Count = (lines.CellCount + lines.PerLine - 1) / lines.PerLine;
    // A room 600 high with lines of 20 gives 198 / 20, so 9 lines at most.
    lines.Shown = page.IsForPicture
                      ? lines.Count
                      : std::min(std::max(room.Height() * MostPercentOfPage / 100 / lines.CellHeight, 1), lines.Count);
    // Paper's band is as low as its parts need when they share the lines evenly, which leaves the rest for rows.
    if (!page.IsForScreen)
        lines.Shown = (lines.Count + lines.Parts() - 1) / lines.Parts();
    lines.First = page.IsForScreen ? std::clamp(firstLine, 0, lines.MostFirst()) : 0;
    lines.Band = room.WithHeight(lines.Shown * lines.CellHeight);
    if (lines.Scrolls())
        lines.Band.Right = std::max(lines.Band.Right - barWidth, lines.Band.Left);

    TGridLegend* chosen = nullptr;
    for (int index = 0; index < lines.CellCount; ++index) {
        // Hidden lines get cells too, as empty rects, so ShowLinesFrom can bring them in without a
        // new layout.
        auto& cell = page.Add<TGridLegend>(lines.CellArea(index), assignees[index], index, lines);
        // The first cell, "Unassigned", is the fallback, and a later match replaces it.
        if (!chosen || cell.Assignee == page.Container.PlanningAssignee)
            chosen = &cell;
    }
    if (chosen)
        chosen->IsHighlighted = true;
    page.Free.Top = lines.Band.Bottom;
}
