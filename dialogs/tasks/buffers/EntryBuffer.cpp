/*
 * Copies the shared fields from template to page and between page and record, and checks
 * description and dates.
 */
#include "dialogs/tasks/buffers/EntryBuffer.h"

#include "dialogs/tasks/buffers/Checks.h"

void EntryBuffer::Begin(const TaskTemplate& start)
{
    Kind = start.Kind;
    Date = DateField(start.StartDate);
}

void EntryBuffer::Propose(const TaskTemplate& start)
{
    EndDate = DateField(start.EndDate);
    Assignee = start.Assignee.substr(0, MaxNameLength);
}

void EntryBuffer::Load(const TaskRecord& record)
{
    Description = record.Description;
    Date = DateField(record.StartDate);
    EndDate = DateField(record.EndDate);
    Notes = record.Notes;
}

void EntryBuffer::Store(TaskRecord& record) const
{
    record.Kind = Kind;
    record.Description = Description;
    record.StartDate = Date.Value();
    // For a kind without an end date the record keeps the one it has.
    if (HasEndDate())
        record.EndDate = EndDate.Value();
    record.Notes = Notes;
    // Cleared for every kind; TaskEntryBuffer::Store puts an event's times back after this call.
    record.StartTime = NoTime;
    record.EndTime = NoTime;
}

TextId EntryBuffer::ValidateDescription() const
{
    return Require(!Description.empty(), TextId::NameMissing);
}

TextId EntryBuffer::ValidateDates() const
{
    if (!HasEndDate())
        return Date.Validate();
    // The comparison runs even on unreadable dates, as NoDate, but their own errors come first.
    // Equal dates pass.
    return FirstError({
        Date.Validate(),
        EndDate.Validate(),
        Require(Date.Value() <= EndDate.Value(), TextId::EndDateBeforeStart),
    });
}
