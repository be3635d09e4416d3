/*
 * Drives the running main window through clock ticks, posted messages and menu commands, and
 * checks what the user is told and what the view then shows. Each test fills a calendar, starts
 * the program on it, acts, and reads the message boxes, the shown entries, the stored calendar or
 * the chosen range. Settings and shared calendars are written before StartWith, so that the
 * program finds them as it starts.
 */
#include "app/bars/TimeGadget.h"
#include "tests/app/AppTest.h"
#include "tests/support/plain/FailingSystem.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class MessageHandlers : public AppTest {
protected:
    // Two ticks of 30 seconds make a minute, so 14 minutes are 28 ticks. Whatever a tick posts is
    // delivered before the clock moves on.
    void LetTheClockRun(int minutes)
    {
        for (int tick = 0; tick < 2 * minutes; ++tick) {
            Now.Advance(30);
            App->Frame().findChild<TTimeGadget*>()->Tick();
            QCoreApplication::sendPostedEvents();
        }
    }

    // The start is a time of day in digits: 930 is the 09:30a of the message.
    static TaskRecord Alarmed(const char* description, int start)
    {
        TaskRecord event = Event(description, Today(), start);
        event.Flags = TaskFlag::Alarm;
        return event;
    }
};

} // namespace

TEST_F(MessageHandlers, EachOwnAlarmSoundsOnceAQuarterOfAnHourAhead)
{
    WriteCalendar(Directory / "team.dlm", {Alarmed("Theirs", 930)});
    SetSetting("Shared", "File0", Directory / "team.dlm");
    StartWith({Alarmed("Call", 930), Alarmed("Walk", 930), Event("Quiet", Today(), 930)});

    LetTheClockRun(14);
    EXPECT_THAT(User.Boxes, IsEmpty());
    LetTheClockRun(30);
    EXPECT_THAT(User.TakeTexts(), ElementsAre("Event alarm for Call scheduled to start at 09:30a",
                                              "Event alarm for Walk scheduled to start at 09:30a"));
    EXPECT_EQ(User.Beeps, 2);
}

TEST_F(MessageHandlers, NoAlarmSoundsWhileAlarmsAreOff)
{
    SetSetting("Prefs", "Settings", "0");
    StartWith({Alarmed("Call", 930)});
    LetTheClockRun(30);
    EXPECT_THAT(User.Boxes, IsEmpty());
}

TEST_F(MessageHandlers, NoAlarmOutlivesTheMainWindow)
{
    StartWith({Alarmed("Call", 915)});
    // No posted events are delivered here, unlike in LetTheClockRun, so whatever this tick posted
    // is still waiting when the window goes.
    App->Frame().findChild<TTimeGadget*>()->Tick();
    ASSERT_TRUE(Exit());
    EXPECT_THAT(User.Boxes, IsEmpty());
}

TEST_F(MessageHandlers, TheViewFollowsEachSaveAndDeletionWhileTheEditorIsOpen)
{
    StartWith({Deadline("Taxes", Today())});

    Run(Command::EditDeadlines, [&](QWidget& editor) {
        User.Answers = {Answer::Yes, Answer::Yes};
        Type("Rent");
        ClickButton(editor, "New");
        QCoreApplication::sendPostedEvents();
        EXPECT_THAT(Shown(), testing::AllOf(Contains("Rent"), Not(Contains("Taxes"))));

        ClickButton(editor, "<<");
        ClickButton(editor, "Delete");
        QCoreApplication::sendPostedEvents();
        EXPECT_THAT(Shown(), Not(Contains("Rent")));
        ClickButton(editor, "Close");
    });
    EXPECT_THAT(StoredIn(Calendar), IsEmpty());
}

TEST_F(MessageHandlers, ATaskThatCouldNotBeDeletedStaysInView)
{
    StartWith({Deadline("Taxes", Today())});
    // Put in place only after StartWith, so the calendar is stored and loaded before the disk
    // begins to fail.
    const FailingSystem disk(0, FailingSystem::Failure::ForGood);

    App->Send({.Id = WM_TASK_DELETED, .Task = 1});

    EXPECT_THAT(User.TakeTexts(), ElementsAre(testing::HasSubstr("write error")));
    EXPECT_THAT(Shown(), Contains("Taxes"));
}

TEST_F(MessageHandlers, TheDateButtonsChooseTheShownRange)
{
    StartWith({});

    Run(Command::SelectStartDate);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Run(Command::SelectEndDate);
    Press(Qt::Key_Right);
    // Escape drops the step to the right, whereas Return above took the date that Down had
    // reached.
    Press(Qt::Key_Escape);

    EXPECT_EQ(App->Container().GetRange(), (DateRange{Date(1996, 3, 8), Date(1996, 4, 1)}));
}
