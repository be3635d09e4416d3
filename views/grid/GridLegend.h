#pragma once

#include "views/core/CalRectBase.h"

class TAssigneeNode;

// Where the cells of a legend go: so many to a line, and those lines that fit in its band, from the first line shown.
struct LegendLines {
    // Empty when the cell's line is not shown.
    TRect CellArea(int index) const;
    bool Scrolls() const { return Count > Shown; }
    int MostFirst() const { return Count - Shown; }
    // So many bands in turn show every line, as the pages of a printout do.
    int Parts() const { return (Count + Shown - 1) / std::max(Shown, 1); }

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
    int PartCount() const override { return Lines.Parts(); }
    // Where the `part`-th band of lines shows the cell, if it does.
    void PaintPart(Canvas& canvas, int part) const override;
    // Moves the cell to where it goes when the legend shows its lines from `first` on.
    void ShowLinesFrom(int first);

    const std::string Assignee; // Empty for "Unassigned".
    const Color Swatch;
    bool IsHighlighted = false; // New events go to this assignee.
    const int Index;
    LegendLines Lines;

private:
    // The lines with their band wherever the layout has moved the cell since it was placed.
    LegendLines Following() const;
    void PaintIn(Canvas& canvas, const TRect& cell) const;
};

// "Unassigned" and then `assignees`, from the top of what is free on the page. On the screen and on paper the legend
// takes at most a third of the room, so that the grid keeps the rest. On the screen, four to a line, it shows the lines
// from `firstLine` on, its other lines are scrolled to, and `barWidth` is kept free at their right for a scroll bar.
// Paper cannot scroll: with as many cells to a line as the longest name leaves room for, each page shows the lines
// that follow those of the page before, in parts (`PaintPart`) that share the lines evenly, so that the pages together
// name every assignee. A picture is one sheet as tall as it needs, and shows every line. The container's planning
// assignee is highlighted, or else "Unassigned".
void AddLegend(RectBuilder& page, std::vector<const TAssigneeNode*> assignees, int firstLine, int barWidth);
