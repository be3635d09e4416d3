/*
 * Converts between seconds and local calendar parts through the C library, whose months start at 0
 * and years at 1900: March 2024 is tm_mon 2 and tm_year 124.
 */
#include "platform/os/Clock.h"

#include <ctime>

namespace {

constexpr int FirstTmYear = 1900;

} // namespace

UnixTime Clock::Now() const
{
    return std::time(nullptr);
}

LocalTime ToLocalTime(UnixTime time)
{
    const time_t seconds = time;
    std::tm parts = {};
    // A time that cannot be converted yields the default LocalTime, midnight on 1 January 1970.
    if (!::localtime_r(&seconds, &parts))
        return {};
    return {parts.tm_year + FirstTmYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

UnixTime FromLocalTime(const LocalTime& time)
{
    // With tm_isdst at -1, mktime works out itself whether daylight saving applies. It also
    // carries over parts out of range, so 32 January becomes 1 February.
    std::tm parts = {.tm_sec = time.Second,
                     .tm_min = time.Minute,
                     .tm_hour = time.Hour,
                     .tm_mday = time.Day,
                     .tm_mon = time.Month - 1,
                     .tm_year = time.Year - FirstTmYear,
                     .tm_isdst = -1};
    return std::mktime(&parts);
}
