#pragma once

#include "platform/os/Seam.h"

#include <cstdint>

// Seconds since 1 January 1970 00:00 Greenwich time.
using UnixTime = int64_t;

// What a calendar and a clock on the user's wall show.
struct LocalTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const LocalTime&) const = default;
};

class Clock : public Seam<Clock> {
public:
    virtual ~Clock() = default;
    virtual UnixTime Now() const;
};

// Both follow the user's time zone and its daylight saving.
LocalTime ToLocalTime(UnixTime time);
UnixTime FromLocalTime(const LocalTime& time);
