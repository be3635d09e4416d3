#include "dialogs/tasks/buffers/RecurrenceBuffer.h"

#include "dialogs/tasks/buffers/Checks.h"
#include "dialogs/tasks/buffers/FlagBits.h"

namespace {

constexpr uint32_t FirstWeekdayBit = RecurrenceRule::WeekdayBit(Monday);
constexpr uint32_t FirstWeekBit = RecurrenceRule::WeekBit(1);
constexpr uint32_t FirstUnitBit = RecurrenceRule::IntervalInDays;
constexpr uint32_t FirstMonthBit = RecurrenceRule::MonthBit(January);

RecurrenceMethod MethodOf(uint32_t mask)
{
    if (mask & (RecurrenceRule::NonRecurring | RecurrenceRule::Yearly))
        return RecurrenceMethod::NonRecurring;
    if (mask & RecurrenceRule::DaysOfWeek)
        return RecurrenceMethod::DaysOfWeek;
    return mask & RecurrenceRule::FixedInterval ? RecurrenceMethod::FixedInterval : RecurrenceMethod::DayOfMonth;
}

// Every ticked month must have the day, in the current year.
TextId ValidateDay(const RecurrenceBuffer& buffer)
{
    const int year = TJulianDate().GetYear();
    for (int month = January; month <= December; ++month) {
        if (buffer.Months[month - January] && !IsNumberIn(buffer.Day, 1, TJulianDate::DaysInMonth(month, year)))
            return TextId::BadDay;
    }
    return TextId::None;
}

} // namespace

RecurrenceBuffer RecurrenceBuffer::DecodeRecurrence(const RecurrenceRule& rule)
{
    RecurrenceBuffer buffer{.Method = MethodOf(rule.Mask), .EndDate = DateField(rule.EndDate)};
    switch (buffer.Method) {
    case RecurrenceMethod::NonRecurring:
        break;
    case RecurrenceMethod::DaysOfWeek:
        UnpackFlags(rule.Mask, FirstWeekdayBit, buffer.Weekdays);
        UnpackFlags(rule.Mask, FirstWeekBit, buffer.Weeks);
        break;
    case RecurrenceMethod::FixedInterval:
        UnpackFlags(rule.Mask, FirstUnitBit, buffer.Units);
        buffer.Interval = std::to_string(rule.Number);
        break;
    case RecurrenceMethod::DayOfMonth:
        UnpackFlags(rule.Mask, FirstMonthBit, buffer.Months);
        buffer.Day = std::to_string(rule.Number);
        break;
    }
    return buffer;
}

RecurrenceRule RecurrenceBuffer::EncodeRecurrence() const
{
    RecurrenceRule rule{.Mask = RecurrenceRule::NonRecurring, .EndDate = EndDate.Value()};
    switch (Method) {
    case RecurrenceMethod::NonRecurring:
        break;
    case RecurrenceMethod::DaysOfWeek:
        rule.Mask = RecurrenceRule::DaysOfWeek | PackFlags(Weekdays, FirstWeekdayBit) | PackFlags(Weeks, FirstWeekBit);
        break;
    case RecurrenceMethod::FixedInterval:
        rule.Mask = RecurrenceRule::FixedInterval | PackFlags(Units, FirstUnitBit);
        rule.Number = static_cast<int16_t>(LeadingNumber(Interval));
        break;
    case RecurrenceMethod::DayOfMonth:
        rule.Mask = RecurrenceRule::DayOfMonth | PackFlags(Months, FirstMonthBit);
        rule.Number = static_cast<int16_t>(LeadingNumber(Day));
        break;
    }
    return rule;
}

TextId RecurrenceBuffer::ValidateRecurrence() const
{
    const bool hasInterval = Method == RecurrenceMethod::FixedInterval;
    return FirstError({
        hasInterval ? Require(IsNumberIn(Interval, 1, MaxInterval), TextId::BadInterval) : TextId::None,
        Method == RecurrenceMethod::DayOfMonth ? ValidateDay(*this) : TextId::None,
        EndDate.IsBlank() ? TextId::None : EndDate.Validate(),
    });
}

bool RecurrenceBuffer::operator==(const RecurrenceBuffer& other) const
{
    // A rule cannot tell a mistyped end date from none.
    return EncodeRecurrence() == other.EncodeRecurrence() && EndDate == other.EndDate;
}
