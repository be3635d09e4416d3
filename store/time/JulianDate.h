#pragma once

#include "resources/Texts.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// A Julian day number: 1 January 1990 is 2447893.
using DayNumber = int32_t;
constexpr DayNumber NoDate = 0;

enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum Month { January = 1, February, March, April, May, June, July, August, September, October, November, December };

constexpr int DaysPerWeek = 7;
constexpr int MonthsPerYear = 12;

// A calendar date from 31 December 1926 to 5 June 2106, or no valid date.
class TJulianDate {
public:
    static constexpr DayNumber FirstDay = 2424881;
    static constexpr DayNumber LastDay = 2490416;

    // Today.
    TJulianDate();
    // Only the low 16 bits of `day` count, so any number gives a date, NoDate included.
    explicit TJulianDate(DayNumber day);
    // No valid date when the three do not form one. A year below 100 counts from 1900.
    TJulianDate(int month, int day, int year);

    void Set(DayNumber day);
    // Reads MMDDYY, where the years 00 to 50 are 2000 to 2050. An error leaves the date as it was.
    TextId Parse(std::string_view text);
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);
    // `code` is a WeekdayCode, in which week 5 means the last such weekday of the month.
    void SetNthWeekday(int code, int year);

    // NoDate when there is no valid date.
    DayNumber Julian() const;
    std::chrono::year_month_day GetValue() const { return Value; }
    int GetYear() const { return static_cast<int>(Value.year()); }
    int GetMonth() const { return static_cast<int>(static_cast<unsigned>(Value.month())); }
    int GetDay() const { return static_cast<int>(static_cast<unsigned>(Value.day())); }
    Weekday GetWeekday() const;

    // 1 for the days 1 to 7, up to 5 for the days from the 29th on.
    int WeekOfMonth() const;
    // Month × 100 + week of the month × 10 + weekday.
    int WeekdayCode() const;
    int WeekOfYear() const;
    int MonthLength() const;
    DayNumber FirstOfMonth() const;
    DayNumber LastOfMonth() const;
    // The same month and day `years` later; 29 February becomes the 28th in a year without it.
    TJulianDate PlusYears(int years) const;
    static int DaysInMonth(int month, int year);

    // "366/0": the day of the year and the days left in it.
    std::string DayOfYearText() const;
    // "07/04/96"
    std::string FormatMDY(bool empty = false) const;
    // "070496", which Parse reads back.
    std::string FormatDigits() const;
    // "July 4, 1996"
    std::string FormatLong() const;

private:
    std::chrono::year_month_day Value{}; // All zero for no valid date.
};

DayNumber Today();
// The day that a stored number stands for, within the range of TJulianDate. NoDate stays NoDate.
DayNumber ShownDate(DayNumber stored);
Weekday WeekdayOf(DayNumber day);

// English names, in full and in three letters.
std::string MonthName(int month);
std::string ShortMonthName(int month);
std::string WeekdayName(Weekday weekday);
std::string ShortWeekdayName(Weekday weekday);
