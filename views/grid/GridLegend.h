#pragma once

#include "views/core/CalRectBase.h"

class TAssigneeNode;

// Where the cells of a legend go: so many to a line, and those lines that fit in its band, from the first line shown.
struct LegendLines {
    // Empty when the cell's line is not shown.
    TRect CellArea(int index) const;
    bool Scrolls() const { return Count > Shown; }
    int MostFirst() const { return Count - Shown; }

    TRect Band;
    int PerLine = 4;
    int CellCount = 0;
    int CellHeight = 0;
    int Count = 0;
    int Shown = 0;
    int First = 0;
};

// One cell of a grid's legend: an assignee's colour and name.
class TGridLegend : public TCalRectBase {
public:
    // Null stands for "Unassigned".
    TGridLegend(const RectBuilder& page, const TRect& area, const TAssigneeNode* assignee, int index,
                const LegendLines& lines);

    RectKind Kind() const override { return RectKind::GridLegend; }
    void Paint(Canvas& canvas) const override;
    // Moves the cell to where it goes when the legend shows its lines from `first` on.
    void ShowLinesFrom(int first);

    const std::string Assignee; // Empty for "Unassigned".
    const Color Swatch;
    bool IsHighlighted = false; // New events go to this assignee.
    const int Index;
    LegendLines Lines;
};

// "Unassigned" and then `assignees`, from the top of what is free on the page. On the screen, four to a line, the
// legend takes at most a third of the room, so that the grid keeps the rest; it shows the lines from `firstLine` on,
// its other lines are scrolled to, and `barWidth` is kept free at their right for a scroll bar. Paper and pictures
// cannot scroll: they show every line, with as many cells to a line as the longest name leaves room for. The
// container's planning assignee is highlighted, or else "Unassigned".
void AddLegend(RectBuilder& page, std::vector<const TAssigneeNode*> assignees, int firstLine, int barWidth);
