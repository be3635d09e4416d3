#pragma once

#include "views/core/ListRow.h"

// A task in a day's agenda: one of the day, with its times and its notes, or one line for a task that lies ahead.
class IVItemRect : public ListRow {
public:
    static constexpr ColumnTitle DayColumns[] = {{"Start", 15}, {"Stop", 15}, {"Assigned", 25}, {"Description", 45}};
    static constexpr ColumnTitle AdvanceColumns[] = {{"Remaining", 30}, {"Assigned", 25}, {"Description", 45}};

    // The header has the DayColumns when `daysAhead` is 0, and the AdvanceColumns otherwise.
    IVItemRect(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key,
               const TColumnHdrRect& header, int daysAhead);

private:
    enum { StartColumn, StopColumn, AssigneeColumn, DescriptionColumn };
    enum { RemainingColumn, AdvanceAssigneeColumn, AdvanceDescriptionColumn };

    void PaintTask(Canvas& canvas, const TVitalTaskInfo& task) const override;
    void PaintAdvanceNotice(Canvas& canvas, const TVitalTaskInfo& task) const;
    void PaintTimes(Canvas& canvas, const TVitalTaskInfo& event) const;
    void PaintOccasion(Canvas& canvas, const TVitalTaskInfo& task) const;

    int DaysAhead;
};
