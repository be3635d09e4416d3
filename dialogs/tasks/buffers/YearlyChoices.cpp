/*
 * Words the two ways of repeating a date yearly, by its day or by its weekday within the month.
 */
#include "dialogs/tasks/buffers/YearlyChoices.h"

namespace {

// For the days of a month.
std::string Ordinal(int number)
{
    constexpr const char* Suffixes[] = {"th", "st", "nd", "rd"};
    // 11 to 13 take "th", since only numbers above 20 are cut to the last digit: 21 gives 1 and
    // "st".
    const int last = number > 20 ? number % 10 : number;
    return std::to_string(number) + Suffixes[last <= 3 ? last : 0];
}

} // namespace

std::string YearlyByDayText(const TJulianDate& date)
{
    return Ordinal(date.GetDay()) + " day of " + ShortMonthName(date.GetMonth()) + '.';
}

std::string YearlyByWeekdayText(const TJulianDate& date)
{
    return Ordinal(date.WeekOfMonth()) + ' ' + ShortWeekdayName(date.GetWeekday()) + ". in "
           + ShortMonthName(date.GetMonth()) + '.';
}
