/*
 * Tests the task editor as a user sees it: browsing, the save prompt, deleting, assignees and
 * recovery from failed writes. Most tests open a small calendar through the fixture, click through
 * the editor, and then compare the messages posted to the host with the records in the file. The
 * host only records a deletion message, so where a record must really go, DeletingTarget takes its
 * place and carries the deletion out from the event loop. A failing system makes chosen calls go
 * wrong to show that a second attempt leaves nothing doubled.
 */
#include "dialogs/controls/DateControl.h"
#include "dialogs/controls/ResCombo.h"
#include "tests/dialogs/tasks/EditorFixture.h"
#include "tests/support/plain/FailingSystem.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const DayNumber Day = Date(2026, 2, 14);
const UserMessage AssigneesChanged{.Id = WM_ASSIGNEES_CHANGED};

using TableEditor = EditorFixture;

// Deletes from the event loop, as the application does.
class DeletingTarget : public MessageTarget {
public:
    explicit DeletingTarget(TDataBase& database)
        : DataBase(database)
    {
    }

    void Post(const UserMessage& message) override
    {
        // The message is copied into the callback, since the reference may be gone when the event
        // loop gets to it. Receiver ties the call to this object: if it is destroyed first, Qt
        // drops the call.
        QMetaObject::invokeMethod(&Receiver, [this, message] { Send(message); }, Qt::QueuedConnection);
    }

    void Send(const UserMessage& message) override
    {
        // Other messages pass without touching the database; for a deletion, DeleteRecord itself
        // must succeed.
        EXPECT_TRUE(message.Id != WM_TASK_DELETED || DataBase.DeleteRecord<TaskRecord>(message.Task));
    }

private:
    TDataBase& DataBase;
    QObject Receiver;
};

} // namespace

TEST_F(TableEditor, BrowsingSkipsOtherKindsAndBeepsAtTheEnds)
{
    Open({Deadline("d", Day), Event("A", Day), Phase("p", Day, Day), Event("B", Day), Event("C", Day),
          ActionItem("a", Day, Day)});
    const struct {
        const char* Button;
        const char* Shown;
        int Beeps;
    } steps[] = {
        {"<", "A", 1}, {">", "B", 1},  {"New", "", 1}, {">", "C", 1},
        {">", "C", 2}, {"<<", "A", 2}, {">>", "C", 2}, {"<", "B", 2},
    };
    Edit({.Mode = EditMode::FirstRecord}, [&] {
        for (const auto& step : steps) {
            // Reading another record between steps shows that the editor does not depend on the
            // database's last read position.
            ASSERT_TRUE(DataBase->ReadRecord<TaskRecord>(1)) << "The main window reads in between";
            Click(step.Button);
            EXPECT_EQ(TextOf("description"), step.Shown);
            EXPECT_EQ(User.Beeps, step.Beeps);
        }
        Click("Help");
        Click("Close");
    });
    EXPECT_THAT(User.Boxes, IsEmpty());
    EXPECT_THAT(User.Topics, ElementsAre(HelpTopic::EditingTasks));
}

TEST_F(TableEditor, StartsOnANewRecordWhenThereIsNoneToShow)
{
    Open({Deadline("d", Day)});
    for (const TaskTemplate& start : {TaskTemplate{.Mode = EditMode::FirstRecord}, Given(9)}) {
        Edit(start, [&] {
            EXPECT_EQ(TextOf("description"), "");
            Click("Close");
        });
    }
    // Only the request for record 9 is an error; a calendar without events simply starts a new
    // one.
    EXPECT_THAT(Host.Errors, ElementsAre(TextId::RecordNotFound));
}

TEST_F(TableEditor, OnlyTheStartDateIsProposedAgainAndNoProposalIsAChange)
{
    Open({Event("Last", Day)});
    Edit({.StartDate = Day, .StartTime = 100, .Assignee = "Ann"}, [&] {
        Click("New");
        EXPECT_TRUE(Child(*Editor, "description").hasFocus());
        // The date given at opening comes back after New, written as month, day and year, while
        // the time and assignee stay empty.
        EXPECT_EQ(Child<TDateControl>(*Editor, "date").GetText(), "021426");
        EXPECT_EQ(TextOf("startTime"), "");
        EXPECT_EQ(Child<TResCombo>(*Editor, "assignee").GetText(), "");
        Click("<");
        EXPECT_EQ(TextOf("description"), "Last");
        Click("Close");
    });
    EXPECT_THAT(User.Boxes, IsEmpty());
}

TEST_F(TableEditor, TheSavePromptHasThreeAnswers)
{
    Open({Event("A", Day), Event("B", Day)});
    Edit(Given(1), [&] {
        // Opening the record leaves the description focused with its text selected, so this
        // replaces "A".
        Type("Dropped");
        Click(">", Answer::Cancel);
        EXPECT_EQ(TextOf("description"), "Dropped");
        Click(">", Answer::No);
        EXPECT_EQ(TextOf("description"), "B");

        // An hour that cannot be saved: Yes leads to an error text, the editor stays on B, and no
        // message goes out.
        Fill("endTime", "25:00");
        Click("<", Answer::Yes);
        EXPECT_EQ(User.TakeTexts().back(), LoadText(TextId::BadHour));
        EXPECT_EQ(TextOf("description"), "B");
        EXPECT_THAT(Host.Posted, IsEmpty());

        Fill("endTime", "9:00");
        Click("<", Answer::Yes);
        EXPECT_EQ(TextOf("description"), "A");
        Click("Close");
    });
    EXPECT_THAT(Host.Posted, ElementsAre(Saved(2)));
    EXPECT_EQ(Stored().at(0).Task.Description, "A");
    // The corrected "9:00" gives the same end time as an event built with 900.
    EXPECT_EQ(Stored().at(1).Task.EndTime, Event("B", Day, -1, 900).EndTime);
}

TEST_F(TableEditor, TheTitleBarAsksButEscDoesNot)
{
    Open({Event("A", Day)});
    Edit(Given(1), [&] {
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        Fill("recurrenceEnd", "99");
        // Set directly because Click handles only buttons, and here the window itself is closed.
        User.Answers = {Answer::Cancel};
        EXPECT_FALSE(Editor->close());
        Press(Qt::Key_Escape);
    });
    // One text only: Escape dropped the half-typed date without a second prompt.
    EXPECT_THAT(
        User.TakeTexts(),
        ElementsAre("The current data record has been changed.  Do you want to save changes before continuing?"));
    EXPECT_TRUE(DataBase->IsSaved());
}

TEST_F(TableEditor, DeleteGoesStraightToANewRecord)
{
    Open({Event("A", Day)});
    Edit(Given(1), [&] {
        Type("Changed");
        Click("Delete", Answer::No);
        EXPECT_EQ(TextOf("description"), "Changed");
        Click("Delete", Answer::Yes);
        EXPECT_EQ(TextOf("description"), "");
        // On a blank new record Delete still asks, but posts nothing, so only the message for
        // record 1 is expected.
        Click("Delete", Answer::Yes);
        Click("Close");
    });
    EXPECT_THAT(User.TakeTexts(), testing::Each("Are you sure you want to delete this record?"));
    EXPECT_THAT(Host.Posted, ElementsAre(UserMessage{.Id = WM_TASK_DELETED, .Task = 1}));
}

TEST_F(TableEditor, ADeletedRecordIsNotShownAgainButItsIdIsUsedAgain)
{
    Open({{Event("Doomed", Day), "Ann"}, Event("B", Day)});
    DeletingTarget application(*DataBase);
    Edit({.Mode = EditMode::FirstRecord, .StartDate = Day}, application, [&] {
        Click("Delete", Answer::Yes);
        // The deletion is queued, so the editor itself must not offer record 1 again, whether or
        // not the message has been handled yet.
        Click("<<");
        EXPECT_EQ(TextOf("description"), "B");
        Click("New");
        Type("Heir");
        Click("<<", Answer::Yes);
        // Heir took over the freed id 1 and is therefore the first record. The check on the file
        // shows that it did not inherit Ann from the deleted one.
        EXPECT_EQ(TextOf("description"), "Heir");
        Click("Close");
    });
    EXPECT_EQ(Stored().at(0).Assignee, "");
}

TEST_F(TableEditor, AnAssigneeIsAddedOnceFoundAmongManyAndCleared)
{
    std::vector<AssignedTask> tasks;
    for (int number = 1; number <= 120; ++number)
        tasks.emplace_back(Event("Task", Day), "Person " + std::to_string(number));
    Open(tasks);

    Edit(Given(118), [&] {
        Fill("assignee", "person 1");
        Click(">", Answer::Yes);
        // Case counts, so "person 1" is a new name. It becomes entry 120, after the 120 existing
        // names at 0 to 119.
        EXPECT_EQ(Child<TResCombo>(*Editor, "assignee").itemText(120), "person 1");
        // This spelling exists already and must be found exactly, not confused with "person 1" or
        // "Person 10". No second AssigneesChanged follows.
        Fill("assignee", "Person 1");
        Click(">", Answer::Yes);
        Fill("assignee", "");
        // Filling with an empty text types nothing and only selects the old name; Backspace
        // removes it.
        Press(Qt::Key_Backspace);
        Click("Close", Answer::Yes);
    });
    EXPECT_THAT(Host.Posted, ElementsAre(AssigneesChanged, Saved(118), Saved(119), Saved(120)));
    EXPECT_EQ(DataBase->ReadAssignees().size(), 121U);
    const std::vector<AssignedTask> stored = Stored();
    EXPECT_EQ(stored.at(117).Assignee, "person 1");
    EXPECT_EQ(stored.at(118).Assignee, "Person 1");
    EXPECT_EQ(stored.at(119).Assignee, "");
}

TEST_F(TableEditor, AfterAFailedWriteTheRecordStaysModifiedAndNothingIsPosted)
{
    Open({{Event("A", Day), "Ann"}});
    Edit(Given(1), [&] {
        Fill("assignee", "Bob");
        {
            const FailingSystem disk(0, FailingSystem::Failure::ForGood);
            // The disk fails for the length of this block only, so the steps after it run
            // normally.
            Click("New", Answer::Yes);
        }
        EXPECT_EQ(TextOf("description"), "A");
        // That the prompt comes up again proves the record still counts as modified.
        Click("Close", Answer::No);
    });
    EXPECT_THAT(Host.Errors, testing::SizeIs(1));
    EXPECT_THAT(Host.Posted, IsEmpty());
    EXPECT_EQ(Stored().at(0).Assignee, "Ann");
}

TEST_F(TableEditor, WhicheverCallFailsASecondTryEndsWithOneTaskAndOneAssignee)
{
    for (const char* name : {"Ann", "Bob"}) {
        bool hasFailed = true;
        // Each round lets a later call fail. The loop ends with the first round that finishes
        // before reaching the chosen call, when every call has had its turn.
        for (int call = 0; hasFailed; ++call) {
            SCOPED_TRACE(testing::Message() << name << ", call " << call);
            // Lets go of the old database before Open writes the file anew.
            DataBase.reset();
            Open({{Event("A", Day), "Ann"}});
            Host.Posted.clear();
            Edit({.StartDate = Day, .Assignee = name}, [&] {
                Type("B");
                {
                    const FailingSystem disk(call, FailingSystem::Failure::Once);
                    Click("Close", Answer::Yes);
                    // Read before the block ends, while disk still exists.
                    hasFailed = disk.HasFailed();
                }
                // The count is 1 if the task was added and 0 if not, so the message must agree
                // with the database even after a failure.
                EXPECT_EQ(std::ranges::count(Host.Posted, Saved(2)), DataBase->TaskCount() - 1);
                // A failed save leaves the editor open for a second try; after a successful one
                // there is nothing left to close.
                if (Editor->isVisible())
                    Click("Close", Answer::Yes);
            });
            const std::vector<AssignedTask> stored = Stored();
            ASSERT_EQ(stored.size(), 2U);
            EXPECT_EQ(stored[1].Assignee, name);
            // Ann is in the file already, so one name remains; Bob makes two, even if he was
            // written before the failure.
            EXPECT_EQ(DataBase->ReadAssignees().size(), stored[1].Assignee == "Ann" ? 1U : 2U);
        }
    }
}

TEST_F(TableEditor, TheArrowsStepFromTheRecordJustSaved)
{
    Open({Event("A", Day), Event("B", Day), Event("C", Day)});
    Edit({.Mode = EditMode::GivenRecord, .Id = 1, .StartDate = Day}, [&] {
        Click("New");
        Type("D");
        Click("<", Answer::Yes);
        // D was saved as record 4, so "<" leads to C, record 3. Stepping from record 1, where New
        // was first clicked, would not get there.
        EXPECT_EQ(TextOf("description"), "C");

        Click("New");
        Type("E");
        Click("New", Answer::Yes);
        Click(">");
        EXPECT_EQ(User.Beeps, 1) << "Nothing comes after E";
        Click("<");
        // The blank record has no place of its own. The step starts from E, record 5, and leads to
        // D.
        EXPECT_EQ(TextOf("description"), "D");
        Click("Close");
    });
    EXPECT_THAT(Host.Posted, ElementsAre(Saved(4), Saved(5)));
}

TEST_F(TableEditor, DeletingARecurringTaskSaysThatEveryOccurrenceGoes)
{
    TaskRecord weekly = Event("Weekly", Day);
    weekly.Recurrence = {0x1F404};
    Open({weekly, Event("Once", Day)});
    Edit(Given(1), [&] {
        Click("Delete", Answer::No);
        Click(">");
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        // This recurrence is chosen but not saved. The question goes by the stored record, which
        // happens once, so the ordinary wording appears.
        ClickButton(*Editor, "Days of Week");
        ClickButton(*Editor, "Saturday");
        Click("Delete", Answer::No);
        Press(Qt::Key_Escape);
    });
    EXPECT_THAT(User.TakeTexts(), ElementsAre("Delete the recurring event \"Weekly\" and every one of its occurrences "
                                              "from the calendar?  Its days cannot be deleted one at a time.",
                                              "Are you sure you want to delete this record?"));
    EXPECT_THAT(Host.Posted, IsEmpty());
}

TEST_F(TableEditor, DeletingAnAnniversaryAsksAboutEveryYearOfIt)
{
    Open({Anniversary("Wedding", Day)});
    Edit(Given(1, TaskKind::Anniversary), [&] {
        Click("Delete", Answer::No);
        Press(Qt::Key_Escape);
    });
    // An anniversary has its own wording, which names it and says that it goes from every year.
    EXPECT_THAT(User.TakeTexts(), ElementsAre("Delete the anniversary \"Wedding\" from every year of the calendar?"));
    EXPECT_THAT(Host.Posted, IsEmpty());
}
