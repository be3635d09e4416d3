#include "store/schedule/SortedActions.h"
#include "tests/support/plain/Tasks.h"

#include <gmock/gmock.h>

#include <set>

namespace {

const DayNumber Day = Date(1996, March, 15);

TVitalTaskInfo Action(const char* name, DayNumber goal, uint32_t flags)
{
    TVitalTaskInfo task(OwnFile, ActionItem(name, Day - 10, goal, flags), "", Day);
    task.MarkIfDue(Day);
    return task;
}

} // namespace

TEST(VitalTaskInfo, ListsItsDates)
{
    TaskRecord record = Event("Swim", Day, 1315);
    record.Recurrence = EveryDays(7, Day + 20);
    const TVitalTaskInfo task(OwnFile, record, "Ann", Day);

    EXPECT_EQ(task.OccurrenceCount(), 3);
    EXPECT_EQ(task.OccurrenceAt(2), Day + 14);
    EXPECT_TRUE(task.OccursBetween(Day + 1, Day + 7));
    EXPECT_FALSE(task.OccursBetween(Day + 8, Day + 13));
    EXPECT_FALSE(task.OccursOn(NoDate));
    EXPECT_EQ(task.GetStartTimeText(), "01:15p");
    EXPECT_EQ(task.GetEndTimeText(), "");
}

TEST(VitalTaskInfo, WildDatesAreBroughtIntoRange)
{
    const TVitalTaskInfo task(OwnFile, Phase("Wild", Day + 0x7F000000, Day + 1 - 0x7F000000), "", Day);
    EXPECT_EQ(task.StartDate, Day);
    EXPECT_EQ(task.EndDate, Day + 1);
    EXPECT_TRUE(task.OccursOn(Day));
}

TEST(VitalTaskInfo, ActionItemsSortByPriorityGoalOrStatus)
{
    const TVitalTaskInfo tasks[] = {
        Action("completed", Day - 2, TaskFlag::PriorityB | TaskFlag::Completed),
        Action("due", Day, TaskFlag::PriorityC | TaskFlag::AheadOfSchedule),
        Action("behind", Day + 1, TaskFlag::PriorityA | TaskFlag::BehindSchedule),
        Action("overdue", Day - 1, TaskFlag::PriorityB | TaskFlag::OnSchedule),
    };
    const std::pair<ActionSortMode, const char*> cases[] = {
        {ActionSortMode::Priority, "A behind, B completed, B overdue, C due, "},
        {ActionSortMode::GoalDate, "B completed, B overdue, C due, A behind, "},
        {ActionSortMode::Status, "B overdue, C due, A behind, B completed, "},
    };
    for (const auto& [mode, expected] : cases) {
        std::multiset<TSortedActions> sorted;
        for (const TVitalTaskInfo& task : tasks)
            sorted.insert({&task, mode});
        std::string order;
        for (const TSortedActions& entry : sorted)
            order += std::string{entry.Task->GetPriorityLetter(), ' '} + entry.Task->Description + ", ";
        EXPECT_EQ(order, expected);
    }
}
