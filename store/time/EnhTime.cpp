/*
 * Converts between typed text, local times of day and second counts that start in 1901. The clock
 * functions count from 1970, so values are shifted by StartOf1970 on the way in and out. Parse
 * splits the text, checks hour and minute, and passes them through MakeTimeValue to Set, which
 * keeps the value and its cached minute of the day in step.
 */
#include "store/time/EnhTime.h"

#include "platform/os/Clock.h"
#include "platform/os/Strings.h"

#include <algorithm>
#include <optional>

namespace {

// The seconds in the 25202 days from 1 January 1901 to 1 January 1970: 69 years with 17 leap days.
constexpr TimeValue StartOf1970 = 2177452800;
constexpr size_t HourDigits = 2;

int LocalMinuteOfDay(TimeValue value)
{
    const LocalTime time = ToLocalTime(value - StartOf1970);
    return time.Hour * MinutesPerHour + time.Minute;
}

bool IsHour(int64_t number)
{
    return number >= 0 && number < HoursPerDay;
}

struct TypedTime {
    std::string_view Hour;
    std::optional<std::string_view> Minute;
};

// The minutes end at a further colon, as in "9:15:59".
TypedTime Split(std::string_view text)
{
    // Without a colon, find gives npos, which is above HourDigits, so this one test also sends
    // "830" to the code below.
    if (const size_t colon = text.find(':'); colon <= HourDigits) {
        const std::string_view rest = text.substr(colon + 1);
        const std::string_view minute = rest.substr(0, rest.find(':'));
        return {text.substr(0, colon), minute.empty() ? std::nullopt : std::optional(minute)};
    }
    // Two digits are the hour if they can be one: "1330" splits into 13 and 30, but 83 is no hour,
    // so "830" splits into 8 and 30. For a lone "8" the split lies past the end, where substr
    // would throw without the min.
    const size_t digits = IsHour(LeadingUnsignedNumber(text.substr(0, HourDigits)).value_or(-1)) ? HourDigits : 1;
    return {text.substr(0, digits), text.substr(std::min(digits, text.size()))};
}

} // namespace

TimeValue MakeTimeValue(const TJulianDate& date, int hour, int minute)
{
    const auto onDay = [&](int day) {
        return FromLocalTime({date.GetYear(), date.GetMonth(), day, hour, minute}) + StartOf1970;
    };
    const TimeValue value = onDay(date.GetDay());
    // A skipped 2:30 reads back as some other minute of the day than 150. An hour such as 24 gives
    // 1440, which no time reads back as, so only real hours are tested.
    const bool isSkipped = IsHour(hour) && LocalMinuteOfDay(value) != hour * MinutesPerHour + minute;
    return isSkipped ? onDay(date.GetDay() - 1) : value;
}

DayNumber LocalDayOf(TimeValue value)
{
    const LocalTime time = ToLocalTime(value - StartOf1970);
    return TJulianDate(time.Month, time.Day, time.Year).Julian();
}

TEnhTime::TEnhTime()
    : TEnhTime(Clock::Current().Now() + StartOf1970)
{
}

TEnhTime::TEnhTime(TimeValue value)
{
    Set(value);
}

void TEnhTime::Set(TimeValue value)
{
    Value = value;
    MinuteOfDay_ = IsPresent() ? LocalMinuteOfDay(value) : 0;
}

TextId TEnhTime::Parse(std::string_view text, bool pm, const TJulianDate& date)
{
    // A blank typed into an empty field is no hour: it would be read as midnight.
    if (Trimmed(text).empty()) {
        Set(NoTime);
        return TextId::None;
    }

    const TypedTime typed = Split(text);
    // A sign makes a number invalid, rather than being passed over.
    const int64_t hour = LeadingUnsignedNumber(typed.Hour).value_or(-1);
    if (!IsHour(hour))
        return TextId::BadHour;
    if (!typed.Minute)
        return TextId::BadTimeFormat;
    const int64_t minute = LeadingUnsignedNumber(*typed.Minute).value_or(-1);
    if (minute < 0 || minute >= MinutesPerHour)
        return TextId::BadMinute;

    // With pm, 1:15 becomes 13:15, while 12:15 and 13:15 stay as typed.
    Set(MakeTimeValue(date, static_cast<int>(pm && hour < Noon ? hour + Noon : hour), static_cast<int>(minute)));
    return TextId::None;
}

TimeValue TEnhTime::TimeOfDay() const
{
    return IsPresent() ? MakeTimeValue(TJulianDate(January, 1, 1978), Hour(), Minute()) : NoTime;
}

std::string TEnhTime::Format(bool military) const
{
    if (!IsPresent())
        return {};
    // Only hours above 12 are reduced: 12:15 shows as "12:15p", and a quarter past midnight as
    // "00:15a".
    const int shownHour = Hour() > Noon && !military ? Hour() - Noon : Hour();
    return Printf("%02d:%02d%c", shownHour, Minute(), Hour() < Noon ? 'a' : 'p');
}
