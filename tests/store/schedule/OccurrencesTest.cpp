/*
 * Expands recurrence rules into dates and compares them with lists written out by hand. Each Case
 * gives a rule, a start date and the day on which the series is built, which limits how far
 * repeating dates reach. Expect passes the cases to DatesOf, which walks through the days and
 * returns the dates as one text.
 */
#include "store/schedule/Occurrences.h"

#include "tests/support/plain/Tasks.h"

#include <gmock/gmock.h>

namespace {

using Rule = RecurrenceRule;

constexpr uint32_t Weeks = Rule::FixedInterval | Rule::IntervalInWeeks;
constexpr uint32_t Months = Rule::FixedInterval | Rule::IntervalInMonths;

struct Case {
    const char* Name;
    Rule Recurrence;
    DayNumber Start;
    std::string_view Dates;
    // The horizon is the day before the same date one year later, so this default ends repeating
    // series on 14 March 1997.
    DayNumber BuiltOn = Date(1996, March, 15);
};

// Also checks that asking about a single day, from anywhere in the series, agrees with stepping through it.
std::string DatesOf(const Case& series)
{
    const Occurrences dates = ExpandRecurrence(series.Recurrence, series.Start, series.BuiltOn);
    std::string text;
    DayNumber next = dates.Next(NoDate);
    for (DayNumber day = Date(1989, January, 1); day < Date(2001, January, 1); ++day) {
        // Until a date is reached, Next must keep giving that date for every earlier day, and a
        // search limited to one day must succeed on that date alone. The returned message matches
        // no expected list, so the case fails and names the day.
        if (dates.Next(day) != next || (dates.FirstBetween(day, day) == day) != (day == next))
            return "disagreement on " + TJulianDate(day).FormatLong();
        if (day == next) {
            text += (text.empty() ? "" : " ") + TJulianDate(day).FormatDigits();
            next = dates.Next(day + 1);
        }
    }
    return text;
}

void Expect(std::initializer_list<Case> cases)
{
    for (const Case& series : cases)
        EXPECT_EQ(DatesOf(series), series.Dates) << series.Name;
}

} // namespace

TEST(Occurrences, TheLowestMethodBitDecides)
{
    // A single date is not bound by the horizon, and the NonRecurring bit wins over the interval
    // bits set beside it.
    Expect({
        {"once, beyond the horizon", {}, Date(1999, May, 1), "050199"},
        {"once, with other bits", {Rule::NonRecurring | Weeks, NoDate, 1}, Date(1996, May, 1), "050196"},
        {"no method", {0}, Date(1996, May, 1), ""},
        {"no start", {}, NoDate, ""},
    });
}

TEST(Occurrences, YearlyRulesIgnoreTheirEndDate)
{
    constexpr uint32_t byWeekday = Rule::Yearly | Rule::YearlyByWeekday;
    // A plain yearly rule leaves out a date that falls on the horizon itself, 14 March 1997,
    // whereas the weekday form includes it. 29 February becomes 28 February in ordinary years, and
    // a fifth Wednesday means the last one, which in March 1996 is the fourth, on the 27th.
    Expect({
        {"not on the horizon", {Rule::Yearly, Date(1994, 1, 1)}, Date(1994, March, 14), "031494 031495 031496"},
        {"leap day", {Rule::Yearly}, Date(1992, February, 29), "022992 022893 022894 022895 022996 022897"},
        {"second Friday, on the horizon", {byWeekday, Date(1995, 1, 1)}, Date(1995, March, 10), "031095 030896 031497"},
        {"last Wednesday", {byWeekday}, Date(1993, March, 31), "033193 033094 032995 032796"},
    });
}

TEST(Occurrences, DaysOfTheWeekFallInTheChosenWeeks)
{
    const auto rule = [](uint32_t options) { return Rule{Rule::DaysOfWeek | options, Date(1996, March, 29)}; };
    const DayNumber start = Date(1996, January, 2);
    // The first Monday of January 1996 was the 1st, before the start, so that series begins on 5
    // February. The end date counts as part of the series, as 29 March shows.
    Expect({
        {"first Monday", rule(Rule::WeekdayBit(Monday) | Rule::WeekBit(1)), start, "020596 030496"},
        {"last Friday", rule(Rule::WeekdayBit(Friday) | Rule::WeekBit(Rule::LastWeek)), start, "012696 022396 032996"},
        {"fourth weekend", rule(Rule::WeekdayBit(Saturday) | Rule::WeekdayBit(Sunday) | Rule::WeekBit(4)), start,
         "012796 012896 022496 022596 032396 032496"},
        {"no week", rule(Rule::WeekdayBit(Monday)), start, ""},
    });
}

TEST(Occurrences, IntervalsNeverDrift)
{
    // Monthly steps are counted from the start date, so the 31st is skipped in short months and
    // does not slide to the 30th for good. An interval of zero or less leaves just the start date.
    Expect({
        {"two weeks", {Weeks, Date(1996, January, 31), 2}, Date(1996, January, 1), "010196 011596 012996"},
        {"days to the horizon", EveryDays(1), Date(1997, March, 13), "031397 031497"},
        {"horizon of a leap day", EveryDays(1), Date(1997, February, 27), "022797 022897", Date(1996, February, 29)},
        {"from the 31st", {Months, Date(1996, August, 30), 1}, Date(1996, January, 31), "013196 033196 053196 073196"},
        {"fourteen months", {Months, NoDate, 14}, Date(1993, November, 15), "111593 011595 031596"},
        {"no interval", EveryDays(0), Date(1996, May, 1), "050196"},
        {"backwards", {Months, NoDate, -3}, Date(1996, May, 1), "050196"},
    });
}

TEST(Occurrences, MonthsWithoutTheChosenDayAreSkipped)
{
    const auto rule = [](int16_t day, uint32_t months) { return Rule{Rule::DayOfMonth | months, NoDate, day}; };
    const uint32_t february = Rule::MonthBit(February);
    const uint32_t firstQuarter = Rule::MonthBit(January) | february | Rule::MonthBit(March);
    // With the 31st, March 1997 is missing because it lies beyond the horizon; with the 14th,
    // March 1997 falls exactly on it and is kept.
    Expect({
        {"31st", rule(31, firstQuarter), Date(1996, January, 1), "013196 033196 013197"},
        {"before the start", rule(14, firstQuarter), Date(1996, February, 15), "031496 011497 021497 031497"},
        {"leap days", rule(29, february), Date(1990, January, 1), "022992 022996"},
        {"never", rule(30, february), Date(1990, January, 1), ""},
        {"day 0", rule(0, firstQuarter), Date(1990, January, 1), ""},
    });
}

TEST(Occurrences, WildRulesAndDatesStayInRange)
{
    // The masks ~3U and ~0xFU set every bit except the lowest two or four, so many options apply
    // at once.
    for (const uint32_t mask : {1U, 2U, 0x22U, ~3U, 0x28U, 0x48U, 0x88U, ~0xFU}) {
        for (const DayNumber wild : {INT32_MIN, -1, 1, TJulianDate::FirstDay, TJulianDate::LastDay, INT32_MAX}) {
            for (const int16_t number : {INT16_MIN, 1, INT16_MAX}) {
                // Building on the last day puts the horizon beyond the range of dates, and the end
                // date gives no limit either.
                const Occurrences dates = ExpandRecurrence({mask, INT32_MAX, number}, wild, TJulianDate::LastDay);
                const DayNumber day = dates.Next(wild);
                EXPECT_EQ(ShownDate(day), day) << mask << ' ' << wild << ' ' << number;
            }
        }
    }
}
