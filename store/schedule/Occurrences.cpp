/*
 * Works out the dates of a recurrence rule when asked, without keeping a list. MethodOf turns the
 * mask into one method, the constructor settles the interval and the end and reduces a rule
 * without dates to None, and FirstBetween clips the range before Seek picks the search for that
 * method. The searches depend on this clipping: they take `first` to be no earlier than Start.
 * Some may overshoot `last`, and FirstBetween then rejects the result.
 */
#include "store/schedule/Occurrences.h"

#include <algorithm>

namespace {

using Rule = RecurrenceRule;

constexpr uint32_t AllWeekdays = 2 * Rule::WeekdayBit(Sunday) - Rule::WeekdayBit(Monday);
// Twice the highest bit less the lowest sets all the bits from one to the other: here 0x20000 -
// 0x1000 = 0x1F000.
constexpr uint32_t AllWeeks = 2 * Rule::WeekBit(Rule::LastWeek) - Rule::WeekBit(1);
// A leap year, so that a rule for 29 February counts as possible.
constexpr int AnyLeapYear = 2000;

// Months are counted on through the years, so that they can be stepped through.
int MonthCountOf(const TJulianDate& date)
{
    // March 2024 is 2024 * 12 + 2 = 24290; the remainder and quotient by 12 give back month and
    // year.
    return date.GetYear() * MonthsPerYear + date.GetMonth() - January;
}

int MonthOf(int monthCount)
{
    return monthCount % MonthsPerYear + January;
}

DayNumber DayIn(int monthCount, int day)
{
    return TJulianDate(MonthOf(monthCount), day, monthCount / MonthsPerYear).Julian();
}

int RoundUp(int value, int step)
{
    // `value` must not be negative, nor `step` below 1. For 10 in steps of 7 this is 16 / 7 * 7 =
    // 14.
    return (value + step - 1) / step * step;
}

// A rule that no date satisfies is known as such from the start, so that no search runs through the years for one.
bool CanMatchBy(RecurrenceMethod method, const Rule& rule)
{
    if (method == RecurrenceMethod::DaysOfWeek)
        return (rule.Mask & AllWeekdays) && (rule.Mask & AllWeeks);
    if (method != RecurrenceMethod::DayOfMonth)
        return true;
    for (int month = January; month <= December; ++month) {
        if ((rule.Mask & Rule::MonthBit(month)) && TJulianDate(month, rule.Number, AnyLeapYear).Julian() != NoDate)
            return true;
    }
    return false;
}

bool IsInChosenWeek(uint32_t mask, const TJulianDate& date)
{
    // The last seven days answer to the LastWeek bit as well as to that of their own week: in a
    // month of 30 days, those from the 24th on.
    const bool isLast = date.GetDay() + DaysPerWeek > date.MonthLength();
    return (mask & Rule::WeekBit(date.WeekOfMonth())) || (isLast && (mask & Rule::WeekBit(Rule::LastWeek)));
}

// For 29 February 2024 this is 1 February 2025 plus 27 days, so 28 February 2025.
DayNumber HorizonOf(const TJulianDate& today)
{
    // Counted from the first of the month, because next year may have no 29 February.
    return TJulianDate(today.GetMonth(), 1, today.GetYear() + 1).Julian() + today.GetDay() - 2;
}

} // namespace

RecurrenceMethod MethodOf(const RecurrenceRule& rule)
{
    using enum RecurrenceMethod;
    if (rule.Mask & Rule::NonRecurring)
        return Once;
    // Any bit besides Yearly, not just YearlyByWeekday, selects the form by weekday.
    if (rule.Mask & Rule::Yearly)
        return rule.Mask == Rule::Yearly ? YearlyByDate : YearlyByWeekday;
    if (rule.Mask & Rule::DaysOfWeek)
        return DaysOfWeek;
    // Days win when the bits for days and weeks are both set, and an interval with no unit bit
    // counts in months.
    if (rule.Mask & Rule::FixedInterval)
        return rule.Mask & (Rule::IntervalInDays | Rule::IntervalInWeeks) ? Days : Months;
    return rule.Mask & Rule::DayOfMonth ? DayOfMonth : None;
}

bool CanMatch(const RecurrenceRule& rule)
{
    return CanMatchBy(MethodOf(rule), rule);
}

Occurrences::Occurrences(const RecurrenceRule& rule, DayNumber start, DayNumber limit)
    : Method(MethodOf(rule))
    , Mask(rule.Mask)
    , Number(rule.Number)
    , Start(ShownDate(start))
    , End(Method == RecurrenceMethod::Once ? Start : std::min(limit, TJulianDate::LastDay))
{
    using enum RecurrenceMethod;
    if (Method == Days && !(Mask & Rule::IntervalInDays))
        Number *= DaysPerWeek;
    // An interval below 1 would divide by zero or never advance, so just the start date is left.
    // End is already set by now, so `limit` still applies to that date.
    if ((Method == Days || Method == Months) && Number < 1)
        Method = Once;
    if (Start == NoDate || !CanMatchBy(Method, rule))
        Method = None;
}

DayNumber Occurrences::FirstBetween(DayNumber first, DayNumber last) const
{
    first = std::max(first, Start);
    last = std::min(last, End);
    if (first > last)
        return NoDate;
    const DayNumber day = Seek(first, last);
    return day >= first && day <= last ? day : NoDate;
}

DayNumber Occurrences::Seek(DayNumber first, DayNumber last) const
{
    using enum RecurrenceMethod;
    switch (Method) {
    case None:
        break;
    case Once:
        return Start;
    case YearlyByDate:
    case YearlyByWeekday:
        return SeekYearly(first);
    case DaysOfWeek:
        return SeekDayOfWeek(first, last);
    case Days:
        return SeekDays(first);
    case Months:
        return SeekMonths(first, last);
    case DayOfMonth:
        return SeekDayOfMonth(first, last);
    }
    return NoDate;
}

DayNumber Occurrences::SeekYearly(DayNumber first) const
{
    const TJulianDate start(Start);
    const auto dayIn = [&](int year) {
        TJulianDate date = start.PlusYears(year - start.GetYear());
        if (Method == RecurrenceMethod::YearlyByWeekday)
            date.SetNthWeekday(start.WeekdayCode(), year);
        return date.Julian();
    };
    const int year = TJulianDate(first).GetYear();
    // A year holds one date of the rule, so two tries are enough. With a start on 5 March 2020 and
    // `first` on 10 June 2024, this year's date is too early and 5 March 2025 is the answer.
    const DayNumber day = dayIn(year);
    return day >= first ? day : dayIn(year + 1);
}

DayNumber Occurrences::SeekDayOfWeek(DayNumber first, DayNumber last) const
{
    for (DayNumber day = first; day <= last; ++day) {
        if ((Mask & Rule::WeekdayBit(WeekdayOf(day))) && IsInChosenWeek(Mask, TJulianDate(day)))
            return day;
    }
    return NoDate;
}

DayNumber Occurrences::SeekDays(DayNumber first) const
{
    // Counting from Start keeps the rhythm: every 14 days from day 100, a search from day 120
    // gives 100 + 28 = 128.
    return Start + RoundUp(first - Start, Number);
}

DayNumber Occurrences::SeekMonths(DayNumber first, DayNumber last) const
{
    const TJulianDate start(Start);
    const int startMonth = MonthCountOf(start);
    // Every three months from 15 January, a search from 20 February rounds one month up to three
    // and begins in April.
    const int firstMonth = startMonth + RoundUp(MonthCountOf(TJulianDate(first)) - startMonth, Number);
    const int lastMonth = MonthCountOf(TJulianDate(last));
    for (int month = firstMonth; month <= lastMonth; month += Number) {
        // A month can fail because its day comes before `first` or because it lacks the day: a
        // monthly task from 31 January passes over April.
        if (const DayNumber day = DayIn(month, start.GetDay()); day >= first)
            return day;
    }
    return NoDate;
}

DayNumber Occurrences::SeekDayOfMonth(DayNumber first, DayNumber last) const
{
    const int lastMonth = MonthCountOf(TJulianDate(last));
    // Number is a day of the month here, not a step, so the months are tried one by one.
    for (int month = MonthCountOf(TJulianDate(first)); month <= lastMonth; ++month) {
        if (!(Mask & Rule::MonthBit(MonthOf(month))))
            continue;
        if (const DayNumber day = DayIn(month, Number); day >= first)
            return day;
    }
    return NoDate;
}

DayNumber FirstOccurrence(const RecurrenceRule& rule, DayNumber start)
{
    // As in the expansion, a yearly rule has no ending date.
    const RecurrenceMethod method = MethodOf(rule);
    const bool isYearly = method == RecurrenceMethod::YearlyByDate || method == RecurrenceMethod::YearlyByWeekday;
    const DayNumber limit = isYearly ? TJulianDate::LastDay : rule.LastDayUpTo(TJulianDate::LastDay);
    return Occurrences(rule, start, limit).Next(start);
}

Occurrences ExpandRecurrence(const RecurrenceRule& rule, DayNumber start, DayNumber today)
{
    const DayNumber horizon = HorizonOf(TJulianDate(today));
    switch (MethodOf(rule)) {
    case RecurrenceMethod::YearlyByDate:
        return {rule, start, horizon - 1};
    case RecurrenceMethod::YearlyByWeekday:
        return {rule, start, horizon};
    default:
        // The constructor ignores this limit for a task that does not recur, so one dated years
        // ahead keeps its date.
        return {rule, start, rule.LastDayUpTo(horizon)};
    }
}
