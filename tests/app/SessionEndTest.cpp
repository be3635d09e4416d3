#include "platform/ui/SessionEnd.h"

#include "platform/os/Profile.h"
#include "tests/app/AppTest.h"

#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Qt makes its QSessionManager only for a session manager of the desktop, and gives it to nobody else. This answers
// as that manager would, and remembers what it was told.
class StandInSession : public SessionEnd {
public:
    explicit StandInSession(bool mayAsk)
        : Asks(mayAsk)
    {
    }

    bool MayAsk() override { return Asks; }
    void Release() override { IsReleased = true; }
    void Cancel() override { IsCancelled = true; }

    const bool Asks;
    bool IsReleased = false;
    bool IsCancelled = false;
};

class SessionEnds : public AppTest {
protected:
    // Gives the task another assignee in its editor and saves it, as Enter and Yes do.
    void Reassign(RecordId task, const QString& assignee)
    {
        WithModal([&] { App->EditTask({.Kind = TaskKind::Event, .Mode = EditMode::GivenRecord, .Id = task}); },
                  [&](QWidget& editor) {
                      Child(editor, "assignee").setFocus(Qt::TabFocusReason);
                      Press(Qt::Key_A, Qt::ControlModifier);
                      Type(assignee);
                      User.Answers = {Answer::Yes};
                      Press(Qt::Key_Return);
                  });
        QCoreApplication::sendPostedEvents();
        EXPECT_THAT(User.TakeTexts(), ElementsAre(testing::HasSubstr("Do you want to save changes")));
    }

    // A change of the calendar's look, which waits for File > Save.
    void HideWeekends()
    {
        Run(Command::FileSettings, [](QWidget& sheet) {
            ClickButton(sheet, "Include Weekends on Calendar");
            ClickButton(sheet, "OK");
        });
    }

    bool HasEnded()
    {
        if (!Eventually([&] { return !App->Frame().isVisible(); }))
            return false;
        App.reset();
        return true;
    }

    static bool Eventually(const std::function<bool()>& condition)
    {
        for (int wait = 0; wait < 200 && !condition(); ++wait)
            QTest::qWait(10);
        return condition();
    }

    static std::string AssigneeIn(const Path& calendar)
    {
        const std::vector<AssignedTask> tasks = ReadCalendar(calendar);
        return tasks.empty() ? "" : tasks.front().Assignee;
    }

    static bool ShowsWeekends(const Path& calendar)
    {
        RecordedErrors errors;
        TDataBase database(calendar, errors);
        EXPECT_TRUE(database.Open(TDataBase::OpenMode::ReadOnly));
        return database.Header().ViewPrefs.Weekends;
    }

    const Path Other = Directory / "other.dlm";
};

} // namespace

TEST_F(SessionEnds, ATaskSavedInItsEditorIsOnDiskWithItsAssigneeWhateverTheAnswerAtExit)
{
    StartWith({{Event("Dentist", Today()), "Ann"}});
    Reassign(1, "Bob");
    EXPECT_EQ(AssigneeIn(Calendar), "Bob");
    EXPECT_TRUE(Exit()) << "Nothing was left to ask about";
    EXPECT_THAT(User.Boxes, IsEmpty());

    Start();
    Reassign(1, "Cy");
    HideWeekends();
    User.Answers = {Answer::No};
    ASSERT_TRUE(Exit());
    EXPECT_THAT(User.TakeTexts(), ElementsAre("This file has been edited.  Do you want to save the current changes?"));
    EXPECT_EQ(AssigneeIn(Calendar), "Cy");
    EXPECT_TRUE(ShowsWeekends(Calendar));
}

TEST_F(SessionEnds, WithoutAQuestionTheCalendarAndTheSettingsAreKeptAndTheProgramEnds)
{
    WriteCalendar(Other, {{Event("Swim", Today()), "Ann"}});
    WriteCalendar(Directory / "team.dlm", {});
    SetSetting("Shared", "File0", Directory / "team.dlm");
    StartWith({});
    User.Files = {Other};
    Run(Command::FileOpen);
    Reassign(1, "Bob");
    HideWeekends();
    App->Frame().move(30, 40);

    StandInSession session(false);
    App->EndSession(session);

    ASSERT_TRUE(HasEnded());
    EXPECT_THAT(User.Boxes, IsEmpty());
    EXPECT_EQ(AssigneeIn(Other), "Bob");
    EXPECT_FALSE(ShowsWeekends(Other));
    const Profile settings(Settings);
    EXPECT_EQ(settings.Get("DBObject", "FileName"), Other);
    EXPECT_EQ(settings.Get("Window", "X"), "30");
    EXPECT_EQ(settings.Get("Shared", "File0"), Directory / "team.dlm");
    EXPECT_EQ(settings.Get("Prefs", "Settings"), "6");
}

TEST_F(SessionEnds, WhereTheSessionManagerLetsItAskItAsksAsAtExit)
{
    const struct {
        Answer Given;
        bool Ends;
        bool KeepsTheLook;
    } cases[] = {{Answer::Yes, true, true}, {Answer::No, true, false}, {Answer::Cancel, false, false}};
    for (const auto& [answer, ends, keepsTheLook] : cases) {
        App.reset();
        StartWith({});
        HideWeekends();
        User.Answers = {answer};
        StandInSession session(true);
        App->EndSession(session);

        EXPECT_THAT(User.TakeTexts(),
                    ElementsAre("This file has been edited.  Do you want to save the current changes?"));
        EXPECT_TRUE(session.IsReleased);
        EXPECT_EQ(session.IsCancelled, !ends);
        EXPECT_EQ(HasEnded(), ends);
        EXPECT_EQ(ShowsWeekends(Calendar), !keepsTheLook);
        if (ends) {
            EXPECT_EQ(Profile(Settings).Get("DBObject", "FileName"), Calendar);
        }
    }
}

TEST_F(SessionEnds, AnOpenEditorIsClosedFirstAndNothingIsAsked)
{
    StartWith({Event("Dentist", Today())});
    HideWeekends();
    WithModal([&] { App->EditTask({.Kind = TaskKind::Event, .Mode = EditMode::FirstRecord}); },
              [&](QWidget&) {
                  StandInSession session(false);
                  App->EndSession(session);
              });

    ASSERT_TRUE(HasEnded());
    EXPECT_THAT(User.Boxes, IsEmpty());
    EXPECT_FALSE(ShowsWeekends(Calendar));
}

// What the user typed into an editor and had not yet saved is what a logout would otherwise lose.
TEST_F(SessionEnds, WhatWasTypedIntoAnOpenEditorIsKeptAsItsCloseWouldKeepIt)
{
    const struct {
        const char* Name;
        QString Typed;
        std::optional<Answer> EditorAnswer; // None: the session lets nothing be asked.
        bool Ends;
        const char* Stored;
    } cases[] = {
        {"silently", "Dentist at nine", std::nullopt, true, "Dentist at nine"},
        {"not when it cannot be stored", "", std::nullopt, true, "Dentist"},
        {"after Yes", "Dentist at nine", Answer::Yes, true, "Dentist at nine"},
        {"not after No", "Dentist at nine", Answer::No, true, "Dentist"},
        {"not after Cancel, which goes on", "Dentist at nine", Answer::Cancel, false, "Dentist"},
    };
    for (const auto& [name, typed, editorAnswer, ends, stored] : cases) {
        SCOPED_TRACE(name);
        App.reset();
        StartWith({Event("Dentist", Today())});
        std::optional<StandInSession> session;
        std::vector<std::string> asked;
        WithModal([&] { App->EditTask({.Kind = TaskKind::Event, .Mode = EditMode::FirstRecord}); },
                  [&](QWidget& editor) {
                      Child(editor, "description").setFocus(Qt::TabFocusReason);
                      Press(Qt::Key_A, Qt::ControlModifier);
                      if (typed.isEmpty())
                          Press(Qt::Key_Delete);
                      else
                          Type(typed);
                      if (editorAnswer)
                          User.Answers = {*editorAnswer};
                      session.emplace(editorAnswer.has_value());
                      App->EndSession(*session);
                      asked = User.TakeTexts();
                      if (editor.isVisible()) {
                          User.Answers = {Answer::No};
                          ClickButton(editor, "Close");
                          std::ignore = User.TakeTexts();
                      }
                  });

        EXPECT_EQ(session->IsCancelled, !ends);
        if (editorAnswer)
            EXPECT_THAT(asked, ElementsAre(testing::HasSubstr("Do you want to save changes")));
        else
            EXPECT_THAT(asked, IsEmpty());
        EXPECT_EQ(HasEnded(), ends);
        const std::vector<AssignedTask> tasks = ReadCalendar(Calendar);
        ASSERT_EQ(tasks.size(), 1U);
        EXPECT_EQ(tasks.front().Task.Description, stored);
    }
}
