/*
 * Drives a clock gadget with a clock set by hand, and checks what the gadget posts to its host and
 * shows as text. The time format is then checked by itself against several locales.
 */
#include "app/bars/TimeGadget.h"

#include "tests/support/ui/Widgets.h"
#include "tests/support/views/RecordingHost.h"

#include <QLocale>

#include <gmock/gmock.h>

TEST(TimeGadget, PostsEachMinuteOnceEvenAnEarlierOne)
{
    FixedClock clock({1996, March, 15, 9, 5, 10});
    const int64_t minute = TEnhTime().GetValue() / SecondsPerMinute;
    RecordingHost host;
    TTimeGadget gadget(host, nullptr);
    EXPECT_TRUE(gadget.text().contains("05"));

    // From 9:05:10 the steps lead to 9:05:10, 9:05:40, 9:06:10 and 9:03:10. The second stays in a
    // minute already posted, so four ticks give three messages.
    for (const int seconds : {0, 30, 30, -180}) {
        clock.Advance(seconds);
        gadget.Tick();
    }
    const auto tick = [](int64_t at) { return UserMessage{.Id = WM_CLOCK_MINUTE, .Minute = at}; };
    EXPECT_THAT(host.Posted, testing::ElementsAre(tick(minute), tick(minute + 1), tick(minute - 2)));
    EXPECT_TRUE(gadget.text().contains("03"));
}

TEST(TimeGadget, WritesTheTimeAsTheLocaleDoes)
{
    const struct {
        const char* Locale;
        int Hour;
        const char* Text;
    } cases[] = {
        {"en_US", 0, "0:05AM"}, {"en_US", 12, "12:05PM"}, {"en_US", 21, "9:05PM"},  {"de_DE", 9, "09:05"},
        {"de_DE", 21, "21:05"}, {"fi_FI", 9, "9.05"},     {"fr_CA", 21, "21 h 05"}, {"C", 21, "21:05"},
    };
    for (const auto& [locale, hour, text] : cases)
        EXPECT_EQ(FormatTimeOfDay(hour, 5, TimeFormat::Of(QLocale(locale))), text) << locale;
}
