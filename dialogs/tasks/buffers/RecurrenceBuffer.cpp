/*
 * Translates between the bit mask and number of a stored recurrence rule and the choices on the
 * recurrence page. Decoding picks one method from the mask and fills only that method's options;
 * encoding reads only those back, so options of other methods never reach the record. Validation
 * encodes the page first and tests the resulting rule, along with the text it came from.
 * Comparison works on encoded rules too, and feeds the editor's test for unsaved changes.
 */
#include "dialogs/tasks/buffers/RecurrenceBuffer.h"

#include "dialogs/tasks/buffers/Checks.h"
#include "dialogs/tasks/buffers/FlagBits.h"
#include "store/schedule/Occurrences.h"

#include <algorithm>

namespace {

// The lowest bit of each run. PackFlags and UnpackFlags count up from it, so element 0 of the
// arrays has to be Monday, the first week, days and January.
constexpr uint32_t FirstWeekdayBit = RecurrenceRule::WeekdayBit(Monday);
constexpr uint32_t FirstWeekBit = RecurrenceRule::WeekBit(1);
constexpr uint32_t FirstUnitBit = RecurrenceRule::IntervalInDays;
constexpr uint32_t FirstMonthBit = RecurrenceRule::MonthBit(January);

// The first match decides, so a mask with Yearly set is non-recurring here whatever else it holds.
// One with none of the tested bits falls through to the day of the month.
MethodChoice PageMethodOf(uint32_t mask)
{
    if (mask & (RecurrenceRule::NonRecurring | RecurrenceRule::Yearly))
        return MethodChoice::NonRecurring;
    if (mask & RecurrenceRule::DaysOfWeek)
        return MethodChoice::DaysOfWeek;
    return mask & RecurrenceRule::FixedInterval ? MethodChoice::FixedInterval : MethodChoice::DayOfMonth;
}

bool AnyOf(const auto& flags)
{
    return std::ranges::find(flags, true) != flags.end();
}

// The unit in which the store counts the interval, which is months when none is given.
std::array<bool, 3> UnitOf(uint32_t mask)
{
    // Days win over weeks if both bits are set, so exactly one element is true, as radio buttons
    // need.
    const bool inDays = (mask & RecurrenceRule::IntervalInDays) != 0;
    const bool inWeeks = !inDays && (mask & RecurrenceRule::IntervalInWeeks) != 0;
    return {inDays, inWeeks, !inDays && !inWeeks};
}

// Why a rule can match no day at all: a choice that is left empty, or a day that no chosen month has.
TextId MissingChoice(const RecurrenceBuffer& buffer)
{
    // Asked only when CanMatch has refused the rule: if a weekday is ticked, it must be the weeks
    // that are missing.
    if (buffer.Method == MethodChoice::DaysOfWeek)
        return AnyOf(buffer.Weekdays) ? TextId::NoWeekChosen : TextId::NoWeekdayChosen;
    return AnyOf(buffer.Months) ? TextId::BadDay : TextId::NoMonthChosen;
}

// Every ticked month must have the day, in the current year.
TextId ValidateDay(const RecurrenceBuffer& buffer)
{
    const int year = TJulianDate().GetYear();
    for (int month = January; month <= December; ++month) {
        // With April ticked, "31" fails as April has 30 days, though other ticked months may have
        // it. A blank day counts as 0 and fails too.
        if (buffer.Months[month - January] && !IsNumberIn(buffer.Day, 1, TJulianDate::DaysInMonth(month, year)))
            return TextId::BadDay;
    }
    return TextId::None;
}

} // namespace

RecurrenceBuffer RecurrenceBuffer::DecodeRecurrence(const RecurrenceRule& rule)
{
    RecurrenceBuffer buffer{.Method = PageMethodOf(rule.Mask), .EndDate = DateField(rule.EndDate)};
    switch (buffer.Method) {
    case MethodChoice::NonRecurring:
        break;
    case MethodChoice::DaysOfWeek:
        UnpackFlags(rule.Mask, FirstWeekdayBit, buffer.Weekdays);
        UnpackFlags(rule.Mask, FirstWeekBit, buffer.Weeks);
        break;
    case MethodChoice::FixedInterval:
        buffer.Units = UnitOf(rule.Mask);
        buffer.Interval = std::to_string(rule.Number);
        break;
    case MethodChoice::DayOfMonth:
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
    case MethodChoice::NonRecurring:
        break;
    case MethodChoice::DaysOfWeek:
        rule.Mask = RecurrenceRule::DaysOfWeek | PackFlags(Weekdays, FirstWeekdayBit) | PackFlags(Weeks, FirstWeekBit);
        break;
    case MethodChoice::FixedInterval:
        rule.Mask = RecurrenceRule::FixedInterval | PackFlags(Units, FirstUnitBit);
        rule.Number = static_cast<int16_t>(LeadingNumber(Interval));
        break;
    case MethodChoice::DayOfMonth:
        rule.Mask = RecurrenceRule::DayOfMonth | PackFlags(Months, FirstMonthBit);
        rule.Number = static_cast<int16_t>(LeadingNumber(Day));
        break;
    }
    return rule;
}

TextId RecurrenceBuffer::ValidateRecurrence(DayNumber start) const
{
    const TextId endDateError = EndDate.IsBlank() ? TextId::None : EndDate.Validate();
    if (Method == MethodChoice::NonRecurring)
        return endDateError;

    // The whole list below is evaluated before FirstError picks, so CanMatch and FirstOccurrence
    // also receive rules whose number is out of range.
    const RecurrenceRule rule = EncodeRecurrence();
    const bool hasInterval = Method == MethodChoice::FixedInterval;
    return FirstError({
        hasInterval ? Require(IsNumberIn(Interval, 1, MaxInterval), TextId::BadInterval) : TextId::None,
        CanMatch(rule) ? TextId::None : MissingChoice(*this),
        Method == MethodChoice::DayOfMonth ? ValidateDay(*this) : TextId::None,
        endDateError,
        Require(rule.EndDate == NoDate || rule.EndDate >= start, TextId::RecurrenceEndsBeforeStart),
        Require(FirstOccurrence(rule, start) != NoDate, TextId::NoRecurrenceDay),
    });
}

bool RecurrenceBuffer::operator==(const RecurrenceBuffer& other) const
{
    // A rule cannot tell a mistyped end date from none.
    return EncodeRecurrence() == other.EncodeRecurrence() && EndDate == other.EndDate;
}
