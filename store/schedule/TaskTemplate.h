#pragma once

#include "store/engine/Records.h"
#include "store/time/TimeSlot.h"

enum class EditMode { NewRecord, FirstRecord, GivenRecord };

// What a task editor starts with: a stored task, or the proposals for a new one.
struct TaskTemplate {
    TaskKind Kind = TaskKind::Event;
    EditMode Mode = EditMode::NewRecord;
    RecordId Id = NoRecord;
    DayNumber StartDate = NoDate;
    DayNumber EndDate = NoDate;
    TimeSlot StartTime = NoSlot;
    TimeSlot EndTime = NoSlot;
    std::string Assignee;

    bool operator==(const TaskTemplate&) const = default;
};
