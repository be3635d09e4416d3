#pragma once

#include "views/core/ListRow.h"

// The one line of an action item in a day's agenda.
class TActionSummRect : public ListRow {
public:
    static constexpr ColumnTitle Columns[] = {{"Pri", 10}, {"Req %", 10}, {"Status", 35}, {"Description", 45}};

    TActionSummRect(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key,
                    const TColumnHdrRect& header, DayNumber day);

private:
    enum { PriorityColumn, PercentColumn, StatusColumn, DescriptionColumn };

    void PaintTask(Canvas& canvas, const TVitalTaskInfo& task) const override;

    DayNumber Day;
};

// An item of the action list: its dates over a bar of the time elapsed, its assignee over its status, and its
// description over its notes.
class TActionRect : public ListRow {
public:
    static constexpr ColumnTitle Columns[] = {
        {"Pri", 6}, {"Start", 10}, {"Proj. End", 10}, {"Assignment / Status", 24}, {"Description", 50}};

    TActionRect(const RectBuilder& page, const TRect& area, RectActions actions, const TVitalTaskInfo& task,
                const TColumnHdrRect& header, DayNumber today);

private:
    enum { PriorityColumn, StartColumn, GoalColumn, AssigneeColumn, DescriptionColumn };

    void PaintTask(Canvas& canvas, const TVitalTaskInfo& task) const override;
    void PaintPercentBar(Canvas& canvas, int percent) const;

    DayNumber Day;
};
