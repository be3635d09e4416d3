/*
 * Carries an action item between record and page, adding status and priority flags to the shared
 * fields.
 */
#include "dialogs/tasks/buffers/ActionEntryBuffer.h"

#include "dialogs/tasks/buffers/Checks.h"
#include "dialogs/tasks/buffers/FlagBits.h"

void ActionEntryBuffer::Load(const TaskRecord& record)
{
    EntryBuffer::Load(record);
    // The position in the array picks the bit: Status[2] stands for BehindSchedule << 2, so
    // reordering the elements would change what stored records mean.
    UnpackFlags(record.Flags, TaskFlag::BehindSchedule, Status);
    UnpackFlags(record.Flags, TaskFlag::PriorityA, Priorities);
}

void ActionEntryBuffer::Store(TaskRecord& record) const
{
    EntryBuffer::Store(record);
    record.Flags = PackFlags(Status, TaskFlag::BehindSchedule) | PackFlags(Priorities, TaskFlag::PriorityA);
    record.Recurrence.Mask = RecurrenceRule::NonRecurring;
}

TextId ActionEntryBuffer::Validate() const
{
    return FirstError({ValidateDescription(), ValidateDates()});
}
