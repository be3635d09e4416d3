#include "store/time/EnhTime.h"

#include "tests/support/plain/Sandbox.h"

#include <gtest/gtest.h>

namespace {

const TJulianDate AnyDay(July, 4, 1996);

} // namespace

TEST(EnhTime, CountsSecondsFrom1901InGreenwich)
{
    const ScopedVariable zone("TZ", "EST5");
    EXPECT_EQ(MakeTimeValue(TJulianDate(January, 2, 1901), 0, 1), (24 + 5) * 3600 + 60);
}

TEST(EnhTime, EveryTimeReadsBackOnEveryDayInEveryZone)
{
    // The last zone changes its clocks at midnight.
    for (const char* name :
         {"UTC", "EST5EDT,M3.2.0,M11.1.0", "AEST-10AEDT,M10.1.0,M4.1.0/3", "CLT4CLST,M9.1.6/24,M4.1.6/24"}) {
        const ScopedVariable zone("TZ", name);
        for (const int year : {1996, 2038, 2105}) {
            const DayNumber first = TJulianDate(January, 1, year).Julian();
            for (DayNumber day = first; day <= first + 365; ++day) {
                for (const int hour : {0, 1, 2, 9, 23}) {
                    const TEnhTime time(MakeTimeValue(TJulianDate(day), hour, 30));
                    ASSERT_EQ(time.MinuteOfDay(), hour * 60 + 30) << name << ", " << TJulianDate(day).FormatLong();
                }
            }
        }
    }
}

TEST(EnhTime, ParsesTypedTimesOrStaysAsItWas)
{
    const struct {
        const char* Text;
        bool Pm;
        TextId Result;
        const char* Military;
    } cases[] = {
        {"8:30", true, TextId::None, "20:30p"},
        {"20:30", true, TextId::None, "20:30p"},
        {"830", false, TextId::None, "08:30a"},
        {"1230", false, TextId::None, "12:30p"},
        {"8", false, TextId::None, "08:00a"},
        {"12: ", true, TextId::None, "12:00p"},
        {"9:15:59", false, TextId::None, "09:15a"},
        {"", true, TextId::None, ""},
        {"   ", false, TextId::None, ""},
        {"12:60", false, TextId::BadMinute, "05:05a"},
        {"24:00", false, TextId::BadHour, "05:05a"},
        {"12:", false, TextId::BadTimeFormat, "05:05a"},
        {"12::", false, TextId::BadTimeFormat, "05:05a"},
        {"+8:30", false, TextId::BadHour, "05:05a"},
        {"-1:30", false, TextId::BadHour, "05:05a"},
        {" +830", false, TextId::BadMinute, "05:05a"},
        {"8:+30", false, TextId::BadMinute, "05:05a"},
    };
    for (const auto& [text, pm, result, military] : cases) {
        TEnhTime time(MakeTimeValue(AnyDay, 5, 5));
        EXPECT_EQ(time.Parse(text, pm, AnyDay), result) << text;
        EXPECT_EQ(time.Format(true), military) << text;
    }
}

TEST(EnhTime, FormatsTheAfternoonFromOne)
{
    EXPECT_EQ(TEnhTime(MakeTimeValue(AnyDay, 0, 0)).Format(), "00:00a");
    EXPECT_EQ(TEnhTime(MakeTimeValue(AnyDay, 12, 0)).Format(), "12:00p");
    EXPECT_EQ(TEnhTime(MakeTimeValue(AnyDay, 23, 45)).Format(), "11:45p");
}

TEST(EnhTime, TimesOfDayCompareWhateverTheirDates)
{
    const FixedClock clock({2024, March, 1, 9, 30, 45});
    EXPECT_EQ(TEnhTime().TimeOfDay(), TEnhTime(MakeTimeValue(AnyDay, 9, 30)).TimeOfDay());
    EXPECT_LT(TEnhTime().TimeOfDay(), TEnhTime(MakeTimeValue(AnyDay, 9, 31)).TimeOfDay());
    EXPECT_LT(TEnhTime(NoTime).TimeOfDay(), TEnhTime(MakeTimeValue(AnyDay, 0, 0)).TimeOfDay());
}
