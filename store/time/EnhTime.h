#pragma once

#include "store/time/JulianDate.h"

// Seconds since 1 January 1901 00:00 Greenwich time.
using TimeValue = int64_t;
constexpr TimeValue NoTime = 0;

constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;
constexpr int HoursPerDay = 24;
constexpr int Noon = 12;
constexpr int MinutesPerDay = HoursPerDay * MinutesPerHour;

// The time value of a local time of day on `date`, which always reads back as that hour and minute: a time that the
// change to daylight saving skips is taken from the day before. So compare times of day, not their values.
TimeValue MakeTimeValue(const TJulianDate& date, int hour, int minute);
DayNumber LocalDayOf(TimeValue value);

// A time of day that may be absent. The local hour and minute are worked out once, because views sort by them.
class TEnhTime {
public:
    // Now.
    TEnhTime();
    explicit TEnhTime(TimeValue value);

    void Set(TimeValue value);
    // Reads "8:30" or "830" as a time on `date`; an empty text is no time. An error leaves the time as it was.
    TextId Parse(std::string_view text, bool pm, const TJulianDate& date);

    bool IsPresent() const { return Value != NoTime; }
    TimeValue GetValue() const { return Value; }
    // Minutes since local midnight; 0 for no time.
    int MinuteOfDay() const { return MinuteOfDay_; }
    int Hour() const { return MinuteOfDay_ / MinutesPerHour; }
    int Minute() const { return MinuteOfDay_ % MinutesPerHour; }
    // The same local hour and minute on 1 January 1978, so that two such values compare as times of day; NoTime, which
    // is before them all, for no time.
    TimeValue TimeOfDay() const;

    // "01:15p", or "13:15p" in military time; empty for no time.
    std::string Format(bool military = false) const;

private:
    TimeValue Value = NoTime;
    int MinuteOfDay_ = 0;
};
