#pragma once

#include "store/engine/Records.h"

enum class RecurrenceMethod { None, Once, YearlyByDate, YearlyByWeekday, DaysOfWeek, Days, Months, DayOfMonth };

RecurrenceMethod MethodOf(const RecurrenceRule& rule);

// Whether any day at all can satisfy the rule, whatever its dates: a rule by weekday needs a weekday and a week, one by
// day of the month a month that has that day.
bool CanMatch(const RecurrenceRule& rule);

// The dates on which a task occurs. They are worked out from the rule when asked for, in a few steps whatever the date,
// so a daily task that began decades ago costs no more time or memory than any other.
class Occurrences {
public:
    // No dates.
    Occurrences() = default;
    // The dates of `rule` from `start` to `limit`. A task that does not recur has its one date even beyond the limit.
    Occurrences(const RecurrenceRule& rule, DayNumber start, DayNumber limit);

    // The first date from `first` to `last`; NoDate when there is none.
    DayNumber FirstBetween(DayNumber first, DayNumber last) const;
    DayNumber Next(DayNumber day) const { return FirstBetween(day, End); }
    // Whether the rule may give more than one date.
    bool Recurs() const { return Method != RecurrenceMethod::None && Method != RecurrenceMethod::Once; }

private:
    // Each gives the rule's first date from `first` to `last`, or some day outside that range when there is none.
    DayNumber Seek(DayNumber first, DayNumber last) const;
    DayNumber SeekYearly(DayNumber first) const;
    DayNumber SeekDayOfWeek(DayNumber first, DayNumber last) const;
    DayNumber SeekDays(DayNumber first) const;
    DayNumber SeekMonths(DayNumber first, DayNumber last) const;
    DayNumber SeekDayOfMonth(DayNumber first, DayNumber last) const;

    RecurrenceMethod Method = RecurrenceMethod::None;
    uint32_t Mask = 0;
    int Number = 0; // The interval in days or in months, or the day of the month.
    DayNumber Start = NoDate;
    DayNumber End = NoDate;
};

// The first date of `rule` from `start` up to its ending date, with no horizon; NoDate when there is none.
DayNumber FirstOccurrence(const RecurrenceRule& rule, DayNumber start);

// The dates of `rule` from `start` to the horizon, which is the day before `today` comes round again next year.
Occurrences ExpandRecurrence(const RecurrenceRule& rule, DayNumber start, DayNumber today);
