#include "views/grid/GridLegend.h"

#include "views/core/CalendarContainer.h"
#include "views/core/RectBuilder.h"
#include "views/grid/AssigneeColors.h"

namespace {

constexpr int Padding = 4;
constexpr int UsualCellsPerLine = 4;
constexpr int LeastCellWidthInHeights = 3;
constexpr int MostPercentOfPage = 33;

struct LegendPlan {
    int CellsPerLine;
    int Cells;
};

// A legend that would crowd out the grid gets narrower cells, and when those are used up it leaves out the rest.
LegendPlan PlanLegend(const TRect& room, int cellHeight, int cellsWanted)
{
    const int mostLines = std::max(room.Height() * MostPercentOfPage / 100 / cellHeight, 1);
    const int mostPerLine = std::max(room.Width() / (LeastCellWidthInHeights * cellHeight), UsualCellsPerLine);
    const int perLine = std::clamp((cellsWanted + mostLines - 1) / mostLines, UsualCellsPerLine, mostPerLine);
    return {perLine, std::min(cellsWanted, perLine * mostLines)};
}

} // namespace

TGridLegend::TGridLegend(const RectBuilder& page, const TRect& area, const TAssigneeNode* assignee)
    : TCalRectBase(page, area)
    , Assignee(assignee ? assignee->Name : "")
    , Swatch(GetPaletteColor(assignee ? assignee->AssigneeId : NoAssigneeId))
{
}

void TGridLegend::Paint(Canvas& canvas) const
{
    const std::string name = Assignee.empty() ? "Unassigned" : Assignee;
    const Color fill = GetColor(ColorRole::Fill);
    canvas.FillRect(*this, fill);

    const int padding = Fonts.Scaled(Padding);
    TRect label = Inset(padding, padding);
    label.Left += Height();
    if (IsHighlighted) {
        TRect frame = Inset(TextGap(), TextGap());
        frame.Right = std::min(frame.Right, label.Left + Fonts[FontRole::Entry].TextWidth(name) + TextGap());
        canvas.DrawRectangle(frame, {.Ink = InkOn(fill), .Width = Fonts.Scaled(1), .Dashed = true}, fill);
    }
    const TRect square = Intersection({Left, Top, Left + Height(), Bottom}).Inset(padding, padding);
    canvas.DrawRectangle(square, {Black}, Swatch);
    DrawRectText(canvas, name, label, FontRole::Entry);
}

void AddLegend(RectBuilder& page, std::vector<const TAssigneeNode*> assignees)
{
    assignees.insert(assignees.begin(), nullptr);
    const TRect room = page.Free;
    const int height = page.Fonts.FontHeight(FontRole::Entry) + 2 * page.Fonts.Scaled(Padding);
    const LegendPlan plan = PlanLegend(room, height, static_cast<int>(assignees.size()));
    const int width = room.Width() / plan.CellsPerLine;

    TGridLegend* chosen = nullptr;
    for (int index = 0; index < plan.Cells; ++index) {
        const int column = index % plan.CellsPerLine;
        const int line = index / plan.CellsPerLine;
        TRect area = TRect{0, 0, width, height}.Moved(room.Left + column * width, room.Top + line * height);
        if (column == plan.CellsPerLine - 1 || index == plan.Cells - 1)
            area.Right = room.Right;

        auto& cell = page.Add<TGridLegend>(area, assignees[index]);
        if (!chosen || cell.Assignee == page.Container.PlanningAssignee)
            chosen = &cell;
        page.Free.Top = area.Bottom;
    }
    if (chosen)
        chosen->IsHighlighted = true;
}
