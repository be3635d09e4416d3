#include "store/schedule/PastDue.h"

#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"

#include <gmock/gmock.h>

namespace {

using Rule = RecurrenceRule;

const DayNumber CutOff = Date(1996, January, 10);
constexpr DayNumber Deleted = -1;

TaskRecord Recurring(std::string description, DayNumber start, Rule rule)
{
    TaskRecord task = Event(std::move(description), start, 230, 930);
    task.Recurrence = rule;
    return task;
}

std::vector<AssignedTask> AfterDeletePastDue(const TaskRecord& task, DayNumber today)
{
    const TempDirectory directory;
    WriteCalendar(directory / "a.DLM", {{task, "Ann"}});
    RecordedErrors errors;
    TDataBase database(directory / "a.DLM", errors);
    EXPECT_TRUE(database.Open(TDataBase::OpenMode::ReadWrite));
    DeletePastDue(database, today);
    EXPECT_THAT(errors.Errors, testing::IsEmpty());
    return ReadCalendar(directory / "a.DLM");
}

} // namespace

TEST(PastDue, DeletesWhatIsOverAndMovesTheStartOfWhatRecurs)
{
    const DayNumber newYear = Date(1996, January, 1);
    const Rule mondays{Rule::DaysOfWeek | Rule::WeekdayBit(Monday) | Rule::WeekBit(1)};
    const Rule monthly{Rule::FixedInterval | Rule::IntervalInMonths, NoDate, 2};
    const Rule byWeekday{Rule::Yearly | Rule::YearlyByWeekday};

    const std::pair<TaskRecord, DayNumber> cases[] = {
        {Event("yesterday", CutOff - 1), Deleted},
        {Event("today", CutOff), CutOff},
        {Deadline("missed", CutOff - 1), Deleted},
        {Phase("over", newYear, CutOff - 1), Deleted},
        {Phase("ends today", newYear, CutOff), newYear},
        {Anniversary("birthday", newYear), newYear},
        {ActionItem("overdue", newYear, newYear), newYear},
        {Recurring("ended yesterday", newYear, EveryDays(1, CutOff - 1)), Deleted},
        {Recurring("ends today", newYear, EveryDays(3, CutOff)), CutOff},
        {Recurring("weekly", newYear, EveryDays(7)), Date(1996, January, 15)},
        {Recurring("next is after its end", newYear, EveryDays(7, CutOff + 1)), newYear},
        {Recurring("next is years away", newYear, EveryDays(999)), newYear},
        {Recurring("no interval", newYear, EveryDays(0)), newYear},
        {Recurring("days of the week", newYear, mondays), CutOff},
        {Recurring("from the 31st", Date(1995, December, 31), monthly), Date(1996, August, 31)},
        {Recurring("yearly", Date(1990, May, 5), {Rule::Yearly}), Date(1996, May, 5)},
        {Recurring("last Friday", Date(1995, March, 31), byWeekday), Date(1996, March, 29)},
        {Recurring("last Monday, now the fourth", Date(1993, March, 29), byWeekday), Date(1993, March, 29)},
    };
    for (const auto& [task, start] : cases) {
        const std::vector<AssignedTask> left = AfterDeletePastDue(task, CutOff);
        EXPECT_EQ(left.empty() ? Deleted : left[0].Task.StartDate, start) << task.Description;
    }
}

TEST(PastDue, ARolledTaskKeepsItsTimesOfDayAndItsAssignee)
{
    const ScopedVariable zone("TZ", "EST5EDT,M3.2.0,M11.1.0");
    // More than half the range of a stored time later, and on a day that has no 2:30.
    const DayNumber today = Date(2040, March, 11);

    const auto left = AfterDeletePastDue(Recurring("daily", Date(1960, January, 1), EveryDays(1)), today);
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0].Task.StartDate, today);
    EXPECT_EQ(TEnhTime(left[0].Task.StartTime).Format(), "02:30a");
    EXPECT_EQ(TEnhTime(left[0].Task.EndTime).Format(), "09:30a");
    EXPECT_EQ(left[0].Assignee, "Ann");
}
