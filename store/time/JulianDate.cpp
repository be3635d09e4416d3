/*
 * Keeps a calendar date as year, month and day, and converts it to and from Julian day numbers,
 * weekday codes and text. Dates given by their parts go through the three-part constructor, which
 * leaves an all-zero value when they form no date; Julian reports that as NoDate. Day numbers go
 * through InRange instead, which turns any number into a date. The setters rebuild the whole date,
 * so the order in which they are called can matter.
 */
#include "store/time/JulianDate.h"

#include "platform/os/Clock.h"
#include "platform/os/Strings.h"

#include <algorithm>
#include <array>

namespace {

constexpr DayNumber FirstOfJanuary1970 = 2440588;
constexpr int YearsPerCentury = 100;
constexpr int MaxYear = 9999;
constexpr int LastTwoDigitYearOf2000s = 50;
constexpr int LastWeek = 5;
constexpr size_t ShortNameLength = 3;

constexpr std::array<std::string_view, MonthsPerYear> MonthNames = {"January",   "February", "March",    "April",
                                                                    "May",       "June",     "July",     "August",
                                                                    "September", "October",  "November", "December"};
constexpr std::array<std::string_view, DaysPerWeek> WeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                    "Thursday", "Friday", "Saturday"};

// Keeps the low 16 bits of the distance from FirstDay, so numbers wrap around: LastDay + 1 gives
// FirstDay, and 2447893 stays as it is. The subtraction is unsigned because a signed one could
// overflow.
DayNumber InRange(DayNumber day)
{
    return TJulianDate::FirstDay + static_cast<uint16_t>(static_cast<uint32_t>(day) - TJulianDate::FirstDay);
}

// A pair with a sign reads as none.
std::optional<int> DigitPair(std::string_view text, size_t position)
{
    // substr throws when it starts past the end, so a short text is read from its end instead,
    // which holds no digits.
    return LeadingUnsignedNumber(text.substr(std::min(position, text.size()), 2));
}

DayNumber NewYearsDay(int year)
{
    return TJulianDate(January, 1, year).Julian();
}

} // namespace

TJulianDate::TJulianDate()
{
    const LocalTime now = ToLocalTime(Clock::Current().Now());
    *this = TJulianDate(now.Month, now.Day, now.Year);
}

TJulianDate::TJulianDate(DayNumber day)
{
    Set(day);
}

TJulianDate::TJulianDate(int month, int day, int year)
{
    if (year < 0 || year > MaxYear)
        return;
    // The century comes first because the length of February depends on the full year.
    if (year < YearsPerCentury)
        year += 1900;
    // DaysInMonth is 0 for a month outside 1 to 12, so this one test rejects bad months too.
    if (day >= 1 && day <= DaysInMonth(month, year))
        Value = std::chrono::year(year) / month / day;
}

void TJulianDate::Set(DayNumber day)
{
    Value = std::chrono::sys_days(std::chrono::days(InRange(day) - FirstOfJanuary1970));
}

TextId TJulianDate::Parse(std::string_view text)
{
    const int month = DigitPair(text, 0).value_or(0);
    if (month < January || month > December)
        return TextId::BadMonth;

    const std::optional<int> day = DigitPair(text, 2);
    const std::optional<int> shortYear = DigitPair(text, 4);
    // The year is checked before the day, because only the year tells whether 29 February exists:
    // "022900" is accepted, "022901" is a BadDay. A missing day counts as 0 and fails the same
    // way.
    if (!shortYear)
        return TextId::BadYear;
    const TJulianDate date(month, day.value_or(0), *shortYear + (*shortYear <= LastTwoDigitYearOf2000s ? 2000 : 1900));
    if (date.Julian() == NoDate)
        return TextId::BadDay;
    *this = date;
    return TextId::None;
}

void TJulianDate::SetYear(int year)
{
    *this = TJulianDate(GetMonth(), GetDay(), year);
}

// 31 January set to month 2 leaves no valid date, and its month is lost, so a SetDay afterwards
// cannot bring it back. Set the day to one that both months have first.
void TJulianDate::SetMonth(int month)
{
    *this = TJulianDate(month, GetDay(), GetYear());
}

void TJulianDate::SetDay(int day)
{
    *this = TJulianDate(GetMonth(), day, GetYear());
}

void TJulianDate::SetNthWeekday(int code, int year)
{
    const int week = code % 100 / 10;
    const int weekday = code % 10;
    *this = TJulianDate(code / 100, 1, year);
    if (Julian() == NoDate)
        return;
    // A code whose week or weekday is out of range gives the first day of the following month;
    // from December that falls in the next year.
    if (week < 1 || week > LastWeek || weekday > Saturday) {
        Value += std::chrono::months(1);
        return;
    }

    // July 1996 began on a Monday, so code 714, the first Thursday, gives 1 + 3 + 0 = 4. Code 754
    // gives 32, past the end, and steps back to the 25th. One step is enough, as the sum is at
    // most 35 and no month has fewer than 28 days.
    const int day = 1 + (weekday - GetWeekday() + DaysPerWeek) % DaysPerWeek + (week - 1) * DaysPerWeek;
    SetDay(day <= MonthLength() ? day : day - DaysPerWeek);
}

DayNumber TJulianDate::Julian() const
{
    if (GetDay() == 0)
        return NoDate;
    return FirstOfJanuary1970 + static_cast<DayNumber>(std::chrono::sys_days(Value).time_since_epoch().count());
}

Weekday TJulianDate::GetWeekday() const
{
    return WeekdayOf(Julian());
}

int TJulianDate::WeekOfMonth() const
{
    // Day 7 gives 13 / 7 = 1 and day 8 gives 14 / 7 = 2.
    return (GetDay() + DaysPerWeek - 1) / DaysPerWeek;
}

int TJulianDate::WeekdayCode() const
{
    return GetMonth() * 100 + WeekOfMonth() * 10 + GetWeekday();
}

int TJulianDate::WeekOfYear() const
{
    const DayNumber newYear = NewYearsDay(GetYear());
    // Weeks begin on Sunday, and week 1 is the one that holds 1 January. In 1996 that was a
    // Monday, so Saturday the 6th is in week 1 and Sunday the 7th in week 2.
    return (Julian() - (newYear - WeekdayOf(newYear))) / DaysPerWeek + 1;
}

int TJulianDate::MonthLength() const
{
    return DaysInMonth(GetMonth(), GetYear());
}

DayNumber TJulianDate::FirstOfMonth() const
{
    return TJulianDate(GetMonth(), 1, GetYear()).Julian();
}

DayNumber TJulianDate::LastOfMonth() const
{
    return TJulianDate(GetMonth(), MonthLength(), GetYear()).Julian();
}

TJulianDate TJulianDate::PlusYears(int years) const
{
    const int year = GetYear() + years;
    return {GetMonth(), std::min(GetDay(), DaysInMonth(GetMonth(), year)), year};
}

int TJulianDate::DaysInMonth(int month, int year)
{
    if (month < January || month > December)
        return 0;
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::string TJulianDate::DayOfYearText() const
{
    return Printf("%d/%d", Julian() - NewYearsDay(GetYear()) + 1, NewYearsDay(GetYear() + 1) - Julian() - 1);
}

std::string TJulianDate::FormatMDY(bool empty) const
{
    return empty ? std::string() : Printf("%02d/%02d/%02d", GetMonth(), GetDay(), GetYear() % YearsPerCentury);
}

std::string TJulianDate::FormatDigits() const
{
    // Parse restores the century by its own rule, so the years that come back unchanged are 1951
    // to 2050.
    return Printf("%02d%02d%02d", GetMonth(), GetDay(), GetYear() % YearsPerCentury);
}

std::string TJulianDate::FormatLong() const
{
    return Printf("%s %d, %d", MonthName(GetMonth()).c_str(), GetDay(), GetYear());
}

DayNumber Today()
{
    return TJulianDate().Julian();
}

DayNumber ShownDate(DayNumber stored)
{
    // NoDate needs its own case: InRange would turn 0 into the real day 2490368.
    return stored == NoDate ? NoDate : InRange(stored);
}

Weekday WeekdayOf(DayNumber day)
{
    // Day 0 was a Monday.
    return static_cast<Weekday>((static_cast<uint32_t>(day) + 1) % DaysPerWeek);
}

std::string MonthName(int month)
{
    return month >= January && month <= December ? std::string(MonthNames[month - 1]) : std::string();
}

std::string ShortMonthName(int month)
{
    return MonthName(month).substr(0, ShortNameLength);
}

std::string WeekdayName(Weekday weekday)
{
    // The name is looked up without a range check, so the value must be one of the seven weekdays.
    return std::string(WeekdayNames[weekday]);
}

std::string ShortWeekdayName(Weekday weekday)
{
    return WeekdayName(weekday).substr(0, ShortNameLength);
}
