#pragma once

#include "dialogs/tasks/buffers/DateField.h"
#include "store/schedule/TaskTemplate.h"

// The fields that the editors of all five kinds share. All their text is Windows-1252.
struct EntryBuffer {
    // What every new record of an editor starts with.
    void Begin(const TaskTemplate& start);
    // What only its first new record gets on top of that.
    void Propose(const TaskTemplate& start);
    // The assignee is not part of the record.
    void Load(const TaskRecord& record);
    void Store(TaskRecord& record) const;
    TextId ValidateDescription() const;
    TextId ValidateDates() const;
    bool HasEndDate() const { return Kind == TaskKind::Phase || Kind == TaskKind::ActionItem; }

    bool operator==(const EntryBuffer&) const = default;

    TaskKind Kind = TaskKind::Event;
    std::string Description;
    DateField Date;
    DateField EndDate; // The last day of a phase, the goal of an action item.
    std::string Assignee;
    std::string Notes;
};
