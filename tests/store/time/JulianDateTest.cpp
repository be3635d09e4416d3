#include "store/time/JulianDate.h"

#include "tests/support/plain/Sandbox.h"

#include <gtest/gtest.h>

TEST(JulianDate, AnyNumberIsTakenIntoTheWindow)
{
    const std::pair<DayNumber, const char*> cases[] = {
        {2450084, "January 1, 1996"},
        {NoDate, "April 18, 2106"},
        {TJulianDate::FirstDay, "December 31, 1926"},
        {TJulianDate::LastDay, "June 5, 2106"},
        {TJulianDate::LastDay + 1, "December 31, 1926"},
        {INT32_MIN, "April 18, 2106"},
    };
    for (const auto& [day, expected] : cases)
        EXPECT_EQ(TJulianDate(day).FormatLong(), expected);
}

TEST(JulianDate, PartsThatFormNoDateGiveNoDate)
{
    EXPECT_EQ(TJulianDate(January, 1, 90).Julian(), 2447893);
    EXPECT_EQ(TJulianDate(February, 29, 2100).Julian(), NoDate);
    EXPECT_EQ(TJulianDate(257, 1, 1996).Julian(), NoDate);
    EXPECT_EQ(TJulianDate(January, 257, 1996).Julian(), NoDate);

    TJulianDate date(January, 31, 1996);
    date.SetMonth(April);
    EXPECT_EQ(date.Julian(), NoDate);
    EXPECT_EQ(TJulianDate(February, 29, 1996).PlusYears(1).FormatMDY(), "02/28/97");
}

TEST(JulianDate, ParsesSixDigitsOrStaysAsItWas)
{
    const struct {
        const char* Text;
        TextId Result;
        const char* Date;
    } cases[] = {
        {"022996", TextId::None, "February 29, 1996"}, {"010150", TextId::None, "January 1, 2050"},
        {"010151", TextId::None, "January 1, 1951"},   {" 3 4  ", TextId::None, "March 4, 2000"},
        {"022997", TextId::BadDay, "July 4, 1996"},    {"010050", TextId::BadDay, "July 4, 1996"},
        {"130196", TextId::BadMonth, "July 4, 1996"},  {"", TextId::BadMonth, "July 4, 1996"},
        {"1", TextId::BadDay, "July 4, 1996"},         {"+10196", TextId::BadMonth, "July 4, 1996"},
        {"01-196", TextId::BadDay, "July 4, 1996"},    {"0101+6", TextId::BadYear, "July 4, 1996"},
    };
    for (const auto& [text, result, expected] : cases) {
        TJulianDate date(July, 4, 1996);
        EXPECT_EQ(date.Parse(text), result) << text;
        EXPECT_EQ(date.FormatLong(), expected) << text;
    }
}

TEST(JulianDate, FindsTheNthWeekdayWhereTheFifthIsTheLast)
{
    EXPECT_EQ(TJulianDate(January, 31, 1996).WeekdayCode(), 153);

    const struct {
        int Code;
        int Year;
        const char* Expected;
    } cases[] = {
        {1122, 1995, "11/14/95"}, {153, 1997, "01/29/97"},  {255, 1996, "02/23/96"},
        {910, 1996, "09/01/96"},  {1203, 1996, "01/01/97"}, {317, 1996, "04/01/96"},
    };
    for (const auto& [code, year, expected] : cases) {
        TJulianDate date(January, 31, 1996);
        date.SetNthWeekday(code, year);
        EXPECT_EQ(date.FormatMDY(), expected) << code;
    }
}

TEST(JulianDate, CountsWeeksFromSundayAndDaysFromNewYear)
{
    EXPECT_EQ(TJulianDate(January, 6, 1996).WeekOfYear(), 1);
    EXPECT_EQ(TJulianDate(January, 7, 1996).WeekOfYear(), 2);
    EXPECT_EQ(TJulianDate(December, 31, 1996).DayOfYearText(), "366/0");
    EXPECT_EQ(TJulianDate(January, 1, 1997).DayOfYearText(), "1/364");
}

TEST(JulianDate, TodayIsTheLocalDay)
{
    const FixedClock clock({1996, July, 4, 23, 30});
    EXPECT_EQ(TJulianDate(Today()).FormatDigits(), "070496");
    const ScopedVariable zone("TZ", "JST-9");
    EXPECT_EQ(TJulianDate(Today()).FormatDigits(), "070596");
}
