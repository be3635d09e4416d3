#pragma once

#include "views/core/CalRectBase.h"

class TAssigneeNode;

// One cell of a grid's legend: an assignee's colour and name.
class TGridLegend : public TCalRectBase {
public:
    // Null stands for "Unassigned".
    TGridLegend(const RectBuilder& page, const TRect& area, const TAssigneeNode* assignee);

    RectKind Kind() const override { return RectKind::GridLegend; }
    void Paint(Canvas& canvas) const override;

    const std::string Assignee; // Empty for "Unassigned".
    const Color Swatch;
    bool IsHighlighted = false; // New events go to this assignee.
};

// "Unassigned" and then `assignees`, from the top of what is free on the page. The container's planning assignee is
// highlighted, or else "Unassigned".
void AddLegend(RectBuilder& page, std::vector<const TAssigneeNode*> assignees);
