#pragma once

#include "dialogs/tasks/buffers/EntryBuffer.h"
#include "dialogs/tasks/buffers/RecurrenceBuffer.h"
#include "dialogs/tasks/buffers/TimeField.h"

// What the pages of an event, a deadline, a phase or an anniversary hold. As constructed, it is a new record.
struct TaskEntryBuffer : EntryBuffer {
    void Propose(const TaskTemplate& start);
    void Load(const TaskRecord& record);
    // Once it is valid. What no page of the record's kind shows stays as it is.
    void Store(TaskRecord& record) const;
    TextId Validate() const;
    bool HasRecurrencePage() const { return Kind == TaskKind::Event || Kind == TaskKind::Deadline; }

    bool operator==(const TaskEntryBuffer&) const = default;

    std::string PriorNotice;
    int ColorOrType = 0;

    TimeField StartTime;
    TimeField EndTime;
    bool Alarm = false;
    bool KeyEvent = false;

    RecurrenceBuffer Recurrence;
    bool YearlyByWeekday = false;
};
