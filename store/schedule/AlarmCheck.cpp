#include "store/schedule/AlarmCheck.h"

#include <algorithm>

namespace {

// What the wall clock shows, as minutes counted on from the day numbers.
int64_t LocalMinute(DayNumber day, const TEnhTime& time)
{
    return int64_t{day} * MinutesPerDay + time.MinuteOfDay();
}

int64_t LocalMinute(int64_t minute)
{
    const TimeValue value = minute * SecondsPerMinute;
    return LocalMinute(LocalDayOf(value), TEnhTime(value));
}

DayNumber DayOf(int64_t localMinute)
{
    return static_cast<DayNumber>(localMinute / MinutesPerDay);
}

// The local days of the minutes from `first` to `last`. Between two neighbouring minutes a time zone may skip a whole
// day, as Samoa skipped 30 December 2011; that day has no times, and so no alarms.
std::set<DayNumber> DaysOnTheClock(int64_t first, int64_t last)
{
    const DayNumber firstDay = DayOf(LocalMinute(first));
    const DayNumber lastDay = DayOf(LocalMinute(last));
    std::set<DayNumber> days = {firstDay, lastDay};
    if (lastDay > firstDay + 1) {
        for (int64_t minute = first + 1; minute < last; ++minute)
            days.insert(DayOf(LocalMinute(minute)));
    }
    return days;
}

} // namespace

std::vector<std::string> AlarmCheck::DueAlarms(const TaskIndex& tasks, int64_t now, int leadMinutes)
{
    const int64_t upTo = now + leadMinutes;
    const int64_t from = std::clamp(CheckedUpTo ? *CheckedUpTo + 1 : upTo, std::min(now, upTo), upTo);
    CheckedUpTo = upTo;

    // Going on from the minute before takes in the times that the change to daylight saving skips.
    const int64_t lastStart = LocalMinute(upTo);
    const int64_t firstStart = std::min(LocalMinute(from - 1) + 1, lastStart);
    std::erase_if(Raised, [&](const auto& alarm) { return alarm.first < firstStart - MinutesPerDay; });

    const std::set<DayNumber> days = DaysOnTheClock(from - 1, upTo);
    std::vector<std::string> messages;
    for (const TVitalTaskInfo& task : tasks) {
        if (!task.HasAlarm() || !task.StartTime.IsPresent())
            continue;
        for (const DayNumber day : days) {
            const int64_t start = LocalMinute(day, task.StartTime);
            if (start >= firstStart && start <= lastStart && task.OccursOn(day)
                && Raised.emplace(start, task.Id).second)
                messages.push_back("Event alarm for " + task.Description + " scheduled to start at "
                                   + task.GetStartTimeText());
        }
    }
    return messages;
}
