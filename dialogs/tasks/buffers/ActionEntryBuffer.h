#pragma once

#include "dialogs/tasks/buffers/EntryBuffer.h"

// What the page of an action item holds. As constructed, it is a new record.
struct ActionEntryBuffer : EntryBuffer {
    void Load(const TaskRecord& record);
    // Once it is valid. What the page does not show stays as it is.
    void Store(TaskRecord& record) const;
    TextId Validate() const;

    bool operator==(const ActionEntryBuffer&) const = default;

    std::array<bool, 4> Status = {false, true, false, false}; // Behind, on and ahead of schedule; completed.
    std::array<bool, 3> Priorities = {true, false, false};    // A, B, C.
};
