/*
 * Feeds AlarmCheck a made-up clock, minute by minute, and records which messages it returns.
 * Alarms come a given number of minutes before the start of an occurrence. One Check object serves
 * a whole test because it has to remember between calls what has already rung.
 */
#include "store/schedule/AlarmCheck.h"

#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const DayNumber Day = Date(2024, June, 12);

int64_t MinuteAt(DayNumber day, int hour, int minute)
{
    return MakeTimeValue(TJulianDate(day), hour, minute) / SecondsPerMinute;
}

class Alarms : public testing::Test {
protected:
    void Add(TaskRecord task, uint32_t flags = TaskFlag::Alarm, DayNumber today = Day)
    {
        task.Id = static_cast<RecordId>(Tasks.size() + 1);
        task.Flags = flags;
        Tasks.Add({OwnFile, task, "", today});
    }

    // Checks every minute from the noon before `day` to the noon after it, and tells when each alarm came.
    std::vector<std::string> RunThrough(DayNumber day, int lead)
    {
        // The range starts at noon on the day before because a lead can move an alarm across
        // midnight: Ferry at 00:05 with 15 minutes rings at 11:50p. It normally covers 2880
        // minutes, but fewer or more when the clock changes.
        std::vector<std::string> log;
        for (int64_t now = MinuteAt(day - 1, 12, 0); now < MinuteAt(day + 1, 12, 0); ++now) {
            for (const std::string& message : Check.DueAlarms(Tasks, now, lead))
                log.push_back(TEnhTime(now * SecondsPerMinute).Format() + " " + message);
        }
        return log;
    }

    TaskIndex Tasks;
    AlarmCheck Check;
};

} // namespace

TEST_F(Alarms, EveryAlarmedOccurrenceWithAStartTimeRingsOnce)
{
    Add(Event("Dentist", Day, 1030));
    Add(Event("Call", Day, 1030));
    Add(Event("Ferry", Day, 5));
    Add(Event("Untimed", Day));
    Add(Event("Next week", Day + 7, 1030));
    Add(Event("Silent", Day, 1030), 0);

    // Alarms due in the same minute come in the order in which their tasks were added.
    EXPECT_THAT(RunThrough(Day, 15), ElementsAre("11:50p Event alarm for Ferry scheduled to start at 00:05a",
                                                 "10:15a Event alarm for Dentist scheduled to start at 10:30a",
                                                 "10:15a Event alarm for Call scheduled to start at 10:30a"));
}

TEST_F(Alarms, DaylightSavingNeitherDropsNorRepeatsOne)
{
    const ScopedVariable zone("TZ", "EST5EDT,M3.2.0,M11.1.0");
    const DayNumber forward = Date(2024, March, 10);
    const DayNumber back = Date(2024, November, 3);
    Add(Event("Skipped", forward, 230));
    Add(Event("Doubled", back, 130));

    // On this day the clock jumps from 02:00 to 03:00, so 02:30 never comes and the alarm rings at
    // the first minute after the gap.
    EXPECT_THAT(RunThrough(forward, 0), ElementsAre("03:00a Event alarm for Skipped scheduled to start at 02:30a"));
    // The loop passes 01:30 twice on this day, yet the alarm is logged once.
    EXPECT_THAT(RunThrough(back, 0), ElementsAre("01:30a Event alarm for Doubled scheduled to start at 01:30a"));
}

TEST_F(Alarms, ADayThatTheTimeZoneSkipsRingsNothingAndTheNextDayRingsOnce)
{
    // Samoa went from 29 to 31 December 2011 at midnight.
    const ScopedVariable zone("TZ", "Pacific/Apia");
    const DayNumber skipped = Date(2011, December, 30);
    Add(Event("Skipped", skipped, 1030), TaskFlag::Alarm, skipped);
    TaskRecord daily = Event("Daily", skipped - 7, 10);
    daily.Recurrence = {.Mask = RecurrenceRule::FixedInterval | RecurrenceRule::IntervalInDays, .Number = 1};
    Add(daily, TaskFlag::Alarm, skipped);

    // The evening of the 29th leads straight into the 31st, so 15 minutes before 00:10 on the 31st
    // is 11:55p on the 29th.
    EXPECT_THAT(RunThrough(skipped, 15), ElementsAre("11:55p Event alarm for Daily scheduled to start at 00:10a"));
}

TEST_F(Alarms, OneSleptThroughComesLateUnlessItsEventHasBegun)
{
    Add(Event("Over", Day, 900));
    Add(Event("Soon", Day, 1030));

    EXPECT_THAT(Check.DueAlarms(Tasks, MinuteAt(Day, 8, 0), 15), IsEmpty());
    // Both alarms fell due since the last check, at 08:45 and 10:15. Over began at 09:00 and is
    // dropped, while Soon has ten minutes left and is still announced.
    EXPECT_THAT(Check.DueAlarms(Tasks, MinuteAt(Day, 10, 20), 15),
                ElementsAre("Event alarm for Soon scheduled to start at 10:30a"));
    // Setting the clock back to the exact alarm time does not ring it again.
    EXPECT_THAT(Check.DueAlarms(Tasks, MinuteAt(Day, 10, 15), 15), IsEmpty());
}
