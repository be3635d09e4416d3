/*
 * Puts text into the entry buffers as a user would type it and checks which message number
 * Validate returns, where 0 means that the entry is accepted. Each helper returns a Change that
 * alters one part of a buffer. The test first fills the buffer with a valid task and then applies
 * the Change, so a refusal can be traced to that part.
 */
#include "dialogs/tasks/buffers/ActionEntryBuffer.h"
#include "dialogs/tasks/buffers/TaskEntryBuffer.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"

#include <gtest/gtest.h>

namespace {

using Change = std::function<void(TaskEntryBuffer&)>;

Change Notice(const char* days)
{
    return [=](TaskEntryBuffer& buffer) { buffer.PriorNotice = days; };
}

Change Dates(const char* start, const char* end = "")
{
    return [=](TaskEntryBuffer& buffer) {
        buffer.Date.Text = start;
        buffer.EndDate.Text = end;
    };
}

Change Times(const TimeField& start, const TimeField& end)
{
    // Capturing by value copies both fields, so the Change stays valid after the temporaries in
    // the table are gone.
    return [=](TaskEntryBuffer& buffer) {
        buffer.StartTime = start;
        buffer.EndTime = end;
    };
}

Change Interval(const char* count, MethodChoice method = MethodChoice::FixedInterval)
{
    // Replaces the whole recurrence, so settings not named here fall back to their defaults.
    return [=](TaskEntryBuffer& buffer) { buffer.Recurrence = {.Method = method, .Interval = count}; };
}

Change DayOf(const char* day, const std::vector<Month>& months)
{
    return [=](TaskEntryBuffer& buffer) {
        // Months starts with all entries off, and the subtraction makes January index 0.
        buffer.Recurrence = {.Method = MethodChoice::DayOfMonth, .Day = day, .Months = {}};
        for (const Month month : months)
            buffer.Recurrence.Months[month - January] = true;
    };
}

Change Ending(const char* date)
{
    return [=](TaskEntryBuffer& buffer) { buffer.Recurrence.EndDate.Text = date; };
}

} // namespace

TEST(TaskValidation, NamesTheFirstFieldThatIsWrong)
{
    const struct {
        Change Entry;
        int Expected;
        TaskKind Kind = TaskKind::Event;
        // Sets the year of the clock, not of the task. It decides whether February 29 exists: with
        // 2026 the day is refused, with 2028 it is accepted, though the task starts in 2026 both
        // times.
        int Year = 2026;
    } cases[] = {
        {[](TaskEntryBuffer& buffer) { buffer = {}; }, 10100},
        {Notice("366"), 10101},
        {Notice("-1"), 10101},
        {Notice("365"), 0},
        {Notice("2w"), 10101},
        {Notice("x5"), 10101},
        {Notice(" 5 "), 0},
        {Notice("no"), 0},
        {Dates("0315  "), 10111},
        {Dates("03152 "), 10111},
        {Dates("3 5 26"), 0},
        {Dates("023026"), 10102},
        {Dates("      "), 10103, TaskKind::Anniversary},
        {Dates("021426", "      "), 10103, TaskKind::Phase},
        {Dates("021426", "021326"), 10201, TaskKind::Phase},
        {Dates("021426", "021426"), 0, TaskKind::Phase},
        {Times({"24:00"}, {"1:60"}), 10108},
        {Times({}, {"1:60"}), 10109},
        {Times({"12:"}, {}), 10110},
        {Times({"8:30p"}, {}), 10110},
        {Times({}, {"10.30"}), 10110},
        {Times({"10:00"}, {"09:00"}), 10107},
        {Times({"10:00"}, {"09:00", true}), 0},
        {Times({}, {"09:00"}), 0},
        {Times({"10:00"}, {}), 0},
        {Interval("0"), 10104},
        {Interval("1000"), 10104, TaskKind::Deadline},
        {Interval("1.5"), 10104},
        {Interval("999"), 0},
        {Interval("0", MethodChoice::DaysOfWeek), 10112},
        {DayOf("31", {January, April}), 10102},
        {DayOf("", {January}), 10102},
        {DayOf("2o", {January}), 10102},
        {DayOf("29", {February}), 10102},
        {DayOf("29", {February}), 0, TaskKind::Event, 2028},
        {DayOf("99", {}), 10114},
        {Ending("023026"), 10102},
        {Ending("13    "), 10103},
        {Ending("      "), 0},
    };
    for (const auto& sample : cases) {
        const FixedClock clock({sample.Year, 2, 1, 9, 0});
        TaskEntryBuffer buffer;
        buffer.Begin({.Kind = sample.Kind, .StartDate = Date(2026, 2, 14)});
        buffer.Description = "Task";
        // Comes after Begin and the description, so that the first case can wipe both and get
        // 10100. Where two fields are wrong, the earlier one is named: 24:00 with 1:60 gives 10108
        // for the start, not 10109 for the end.
        sample.Entry(buffer);
        EXPECT_EQ(static_cast<int>(buffer.Validate()), sample.Expected) << "Case " << &sample - cases;
    }
}

TEST(TaskValidation, AnActionItemNeedsANameAndAGoalThatIsNotBeforeItsStart)
{
    // The first rows have more than one fault and fix the order of the checks: the name comes
    // before the dates, and an impossible start before a blank goal. A goal on the start day
    // itself is accepted.
    const struct {
        const char* Description;
        const char* Start;
        const char* Goal;
        int Expected;
    } cases[] = {
        {"", "      ", "      ", 10100},     {"Call", "023026", "      ", 10102}, {"Call", "021426", "      ", 10103},
        {"Call", "021426", "021326", 10201}, {"Call", "021426", "021426", 0},
    };
    for (const auto& sample : cases) {
        ActionEntryBuffer buffer;
        buffer.Begin({.Kind = TaskKind::ActionItem});
        buffer.Description = sample.Description;
        buffer.Date.Text = sample.Start;
        buffer.EndDate.Text = sample.Goal;
        EXPECT_EQ(static_cast<int>(buffer.Validate()), sample.Expected) << "Case " << &sample - cases;
    }
}
