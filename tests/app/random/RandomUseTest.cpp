// A longer run is made by hand, best under the sanitizers. DAYLOOM_TRACE=1 prints each step.
//     DAYLOOM_SEED=7 DAYLOOM_STEPS=10000 build/sanitize/bin/app_tests --gtest_filter='RandomUse.*'

#include "platform/os/Strings.h"
#include "platform/ui/TextConversion.h"
#include "tests/app/AppTest.h"
#include "tests/app/random/RandomUser.h"

#include <iostream>

namespace {

int FromEnvironment(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// Without the marks that the views put on action items.
std::vector<std::string> Describe(const TaskIndex& tasks, bool withAssignees)
{
    std::vector<std::string> lines;
    for (const TVitalTaskInfo& task : tasks) {
        lines.push_back(testing::PrintToString(std::tuple(
            task.Id, static_cast<int>(task.Kind), task.Description, withAssignees ? task.Assignee : "", task.Notes,
            task.StartDate, task.EndDate, task.GetStartTimeText(), task.GetEndTimeText(), task.PriorNotice,
            task.Flags & ~(TaskFlag::Due | TaskFlag::Overdue), task.NextOccurrence(task.StartDate))));
    }
    return lines;
}

class RandomUse : public AppTest {
protected:
    void UseUntilExit(int lastStep)
    {
        ++Reached["starts"];
        App.emplace(Settings);
        {
            RandomUser user(*App, Now, Random, Reached);
            user.AtRest = [this] { CompareAtRest(); };
            user.PrintsSteps = qEnvironmentVariableIsSet("DAYLOOM_TRACE");
            user.Work(lastStep);
        }
        ExpectFileToMatchIndex(TDataBase::OpenMode::ReadWrite, false);
        App.reset();
    }

    void CompareAtRest()
    {
        QAction& save = App->Action(Command::FileSave);
        const bool saves = save.isEnabled() && Random.OneIn(4);
        if (saves)
            save.trigger();
        ExpectFileToMatchIndex(TDataBase::OpenMode::ReadOnly, saves);
    }

    // Who a task is assigned to reaches the file only with a save.
    void ExpectFileToMatchIndex(TDataBase::OpenMode mode, bool isSaved)
    {
        const QString fileName = Caption().section(": ", 1);
        if (fileName.isEmpty())
            return;
        ++Reached["comparisons with the file"];

        RecordedErrors errors;
        TDataBase file(Directory / ToPath(fileName), errors);
        TaskIndex stored;
        ASSERT_TRUE(file.Open(mode) && stored.Load(file, OwnFile)) << fileName.toStdString();
        EXPECT_THAT(Describe(App->Tasks().OwnTasks, isSaved), testing::ContainerEq(Describe(stored, isSaved)))
            << "At step " << Reached["steps"];
    }

    Dice Random{static_cast<unsigned>(FromEnvironment("DAYLOOM_SEED", 1))};
    Tally Reached;
    RandomDesktop RealBoxes{Directory.Root(), Random, Reached};
};

} // namespace

TEST_F(RandomUse, NeverBreaksTheProgramOrPartsTheFileFromTheScreen)
{
    const int steps = FromEnvironment("DAYLOOM_STEPS", 400);
    const auto hasDoneRealWork = [&] {
        return Reached["tasks saved"] && Reached["tasks deleted"] && Reached["alarms"];
    };

    // Other fonts make another run of the same seed, so one that has not come far enough goes on.
    constexpr int mostExtraSteps = 10000;
    constexpr int mostStepsPerStart = 400;
    while (!HasFailure() && Reached["steps"] < steps + (hasDoneRealWork() ? 0 : mostExtraSteps)) {
        // The last user may have emptied the calendar and turned everything off.
        WriteRandomCalendar(Directory / "1.DLM", Random);
        SetSetting("DBObject", "FileName", Directory / "1.DLM");
        const std::string alarmsAndBalloons = "7";
        const std::string everything = "111";
        SetSetting("Prefs", "Settings", Random.OneIn(4) ? everything : alarmsAndBalloons);
        UseUntilExit(Reached["steps"] + mostStepsPerStart);
    }

    EXPECT_TRUE(HasFailure() || hasDoneRealWork());
    for (const auto& [what, count] : Reached)
        std::cout << Printf("%7d %s\n", count, what.c_str());
}
