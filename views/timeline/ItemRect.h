#pragma once

#include "views/core/CalRectBase.h"
#include "views/timeline/TimeColumns.h"

// One task's row of the timeline: its bar or its marks, with the description wherever there is most room.
class TItemRect : public TaskRect {
public:
    TItemRect(const RectBuilder& page, const TRect& area, RectActions actions,
              std::shared_ptr<const TimeColumns> columns, TaskKey key);

    // Whether a row would have anything to show for the task.
    static bool HasMarks(const TVitalTaskInfo& task, const TimeColumns& columns);

    void Paint(Canvas& canvas) const override;

private:
    void DrawPhase(Canvas& canvas, const TVitalTaskInfo& phase) const;
    void DrawActionItem(Canvas& canvas, const TVitalTaskInfo& action) const;
    void DrawOccurrences(Canvas& canvas, const TVitalTaskInfo& task) const;

    void DrawDiamond(Canvas& canvas, int x, Color fill) const;
    void DrawConnector(Canvas& canvas, int x) const;
    void DrawPercentBox(Canvas& canvas, const TRect& between, int percent) const;
    void DrawDescription(Canvas& canvas, std::string_view text, const TRect& marks, LabelSide side) const;

    int DateToX(DayNumber day) const;
    // From the start of a phase or action item to the end of its last day.
    TRect Span(const TVitalTaskInfo& task) const;
    // What runs on beyond the last column ends here.
    int RightLimit() const;
    // Half the width of a diamond.
    int MarkRadius() const { return std::min(Columns->ColumnWidth() / 4, Height() / 3); }
    // The nearest place to `x` at which a mark lies wholly inside the row.
    int MarkX(int x) const;

    std::shared_ptr<const TimeColumns> Columns;
};
