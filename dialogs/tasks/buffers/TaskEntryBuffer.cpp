/*
 * Extends the shared buffer for events, deadlines, phases and anniversaries by notice, flags,
 * times and recurrence. Propose, Load and Store call the base version first and then add their own
 * fields; Store depends on that order. Which fields are written and checked follows from the kind
 * of task.
 */
#include "dialogs/tasks/buffers/TaskEntryBuffer.h"

#include "dialogs/tasks/buffers/Checks.h"

namespace {

constexpr uint32_t YearlyOnWeekday = RecurrenceRule::Yearly | RecurrenceRule::YearlyByWeekday;

TextId ValidateTimes(const TaskEntryBuffer& buffer)
{
    // Both times are put on the same day, so only the minutes count: 9:00 to 8:30 in the morning
    // is 540 against 510 and fails. An absent end passes.
    const TEnhTime start = buffer.StartTime.On(buffer.Date.Value());
    const TEnhTime end = buffer.EndTime.On(buffer.Date.Value());
    return FirstError({
        buffer.StartTime.Validate(),
        buffer.EndTime.Validate(),
        Require(!end.IsPresent() || start.MinuteOfDay() <= end.MinuteOfDay(), TextId::EndTimeBeforeStart),
    });
}

} // namespace

void TaskEntryBuffer::Propose(const TaskTemplate& start)
{
    EntryBuffer::Propose(start);
    StartTime = TimeField::FromSlot(start.StartTime);
    EndTime = TimeField::FromSlot(start.EndTime);
}

void TaskEntryBuffer::Load(const TaskRecord& record)
{
    EntryBuffer::Load(record);
    PriorNotice = std::to_string(record.PriorNotice);
    ColorOrType = static_cast<int>(record.Flags & TaskFlag::ColorMask);
    StartTime = TimeField::FromValue(record.StartTime);
    EndTime = TimeField::FromValue(record.EndTime);
    Alarm = (record.Flags & TaskFlag::Alarm) != 0;
    KeyEvent = (record.Flags & TaskFlag::KeyEvent) != 0;
    Recurrence = RecurrenceBuffer::DecodeRecurrence(record.Recurrence);
    // Both bits must be set; either alone leaves the choice at the day of the month.
    YearlyByWeekday = (record.Recurrence.Mask & YearlyOnWeekday) == YearlyOnWeekday;
}

void TaskEntryBuffer::Store(TaskRecord& record) const
{
    EntryBuffer::Store(record);
    record.PriorNotice = static_cast<int16_t>(LeadingNumber(PriorNotice));
    record.Flags = ColorOrType | (Alarm ? TaskFlag::Alarm : 0U) | (KeyEvent ? TaskFlag::KeyEvent : 0U);

    if (Kind == TaskKind::Event) {
        record.StartTime = StartTime.On(record.StartDate).GetValue();
        record.EndTime = EndTime.On(record.StartDate).GetValue();
    }
    // A phase keeps its stored rule, and so does an anniversary whose rule decodes to a recurring
    // method. For other anniversaries only the mask changes, not the number or end date.
    if (HasRecurrencePage())
        record.Recurrence = Recurrence.EncodeRecurrence();
    else if (Kind == TaskKind::Anniversary && Recurrence.Method == MethodChoice::NonRecurring)
        record.Recurrence.Mask = YearlyByWeekday ? YearlyOnWeekday : RecurrenceRule::Yearly;
}

TextId TaskEntryBuffer::Validate() const
{
    return FirstError({
        ValidateDescription(),
        Require(IsNumberIn(PriorNotice, 0, MaxPriorNotice), TextId::BadPriorNotice),
        ValidateDates(),
        Kind == TaskKind::Event ? ValidateTimes(*this) : TextId::None,
        HasRecurrencePage() ? Recurrence.ValidateRecurrence(Date.Value()) : TextId::None,
    });
}
