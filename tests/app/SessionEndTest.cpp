/*
 * Tells the running program that its session ends, and checks what it asks, what it stores and
 * whether it stays up. A StandInSession goes to EndSession, which learns from it whether it may
 * ask and reports back through Release and Cancel. A signal ends the program by itself; a session
 * manager does so only when LastWordOfTheSessionManager follows. HasEnded or GoesOn then tells the
 * outcome, and the calendar and settings are read back from disk.
 */
#include "platform/ui/SessionEnd.h"

#include "platform/os/Profile.h"
#include "tests/app/AppTest.h"

#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Compared as a whole, so the two blanks between the sentences count.
constexpr const char* SaveQuestion = "This file has been edited.  Do you want to save the current changes?";

// Qt makes its QSessionManager only for a session manager of the desktop, and gives it to nobody else. This answers
// as that manager does in its first step, or as a signal, and remembers what it was told.
class StandInSession : public SessionEnd {
public:
    // With the constructor private, these two are the only kinds: a manager that may or may not
    // allow questions and never ends the program at once, and a signal that allows none and does.
    static StandInSession Manager(bool mayAsk) { return {mayAsk, false}; }
    static StandInSession Signal() { return {false, true}; }

    bool MayAsk() override { return Asks; }
    void Release() override { IsReleased = true; }
    void Cancel() override { IsCancelled = true; }
    bool EndsNow() override { return Ends; }

    const bool Asks;
    const bool Ends;
    // Both are read by the tests once EndSession has returned.
    bool IsReleased = false;
    bool IsCancelled = false;

private:
    StandInSession(bool mayAsk, bool endsNow)
        : Asks(mayAsk)
        , Ends(endsNow)
    {
    }
};

class SessionEnds : public AppTest {
protected:
    // Gives the task another assignee in its editor and saves it, as Enter and Yes do.
    void Reassign(RecordId task, const QString& assignee)
    {
        // EditTask runs the editor as a modal window, so the second function works it while the
        // first is still waiting.
        WithModal([&] { App->EditTask({.Kind = TaskKind::Event, .Mode = EditMode::GivenRecord, .Id = task}); },
                  [&](QWidget& editor) {
                      Child(editor, "assignee").setFocus(Qt::TabFocusReason);
                      Press(Qt::Key_A, Qt::ControlModifier);
                      Type(assignee);
                      // Has to be set before Return, which brings up the question.
                      User.Answers = {Answer::Yes};
                      Press(Qt::Key_Return);
                  });
        QCoreApplication::sendPostedEvents();
        // Taking the texts also clears them, so a later check for no boxes does not trip over this
        // question.
        EXPECT_THAT(User.TakeTexts(), ElementsAre(testing::HasSubstr("Do you want to save changes")));
    }

    // A change of the calendar's look, which waits for File > Save.
    void HideWeekends()
    {
        // The click toggles the choice, so this hides the weekends only in a calendar that still
        // shows them.
        Run(Command::FileSettings, [](QWidget& sheet) {
            ClickButton(sheet, "Include Weekends on Calendar");
            ClickButton(sheet, "OK");
        });
    }

    // Destroys the program once its window is gone, so files read afterwards hold all it wrote on
    // its way out. After true, App is empty until the next start; after false, the program is
    // still there.
    bool HasEnded()
    {
        if (!Eventually([&] { return !App->Frame().isVisible(); }))
            return false;
        App.reset();
        return true;
    }

    // Whatever the end closes, it closes within a few turns of the event loop.
    bool GoesOn() const
    {
        // Cannot return early as HasEnded does: a visible window proves nothing until the time is
        // up.
        QTest::qWait(100);
        return App->Frame().isVisible();
    }

    // Qt turns the session manager's end of the program, once every program has kept its entries, into this.
    static void LastWordOfTheSessionManager()
    {
        // An event on the stack will do because sendEvent handles it before returning and does not
        // take ownership; postEvent would.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    }

    // Looks before it waits, so a condition that already holds costs no time. Otherwise it tries
    // for about two seconds, 200 waits of 10 ms, and looks once more after the last.
    static bool Eventually(const std::function<bool()>& condition)
    {
        for (int wait = 0; wait < 200 && !condition(); ++wait)
            QTest::qWait(10);
        return condition();
    }

    // Looks at the first task only. An empty result means either an empty calendar or a task
    // without an assignee.
    static std::string AssigneeIn(const Path& calendar)
    {
        const std::vector<AssignedTask> tasks = ReadCalendar(calendar);
        return tasks.empty() ? "" : tasks.front().Assignee;
    }

    // Opens the file by itself, so it sees the look that was stored and not the one the program
    // has on screen.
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
    // Read while the program still runs: the editor's save put it there, not the exit.
    EXPECT_EQ(AssigneeIn(Calendar), "Bob");
    EXPECT_TRUE(Exit()) << "Nothing was left to ask about";
    EXPECT_THAT(User.Boxes, IsEmpty());

    Start();
    Reassign(1, "Cy");
    HideWeekends();
    // The No concerns the hidden weekends alone. Cy was stored by the editor before the question
    // came up, so it outlasts the answer.
    User.Answers = {Answer::No};
    ASSERT_TRUE(Exit());
    EXPECT_THAT(User.TakeTexts(), ElementsAre(SaveQuestion));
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
    // A position of the test's own, to be recognised in the settings below.
    App->Frame().move(30, 40);

    StandInSession session = StandInSession::Signal();
    App->EndSession(session);

    ASSERT_TRUE(HasEnded());
    EXPECT_THAT(User.Boxes, IsEmpty());
    EXPECT_EQ(AssigneeIn(Other), "Bob");
    EXPECT_FALSE(ShowsWeekends(Other));
    // Read only after HasEnded, when the program can no longer write to it.
    const Profile settings(Settings);
    EXPECT_EQ(settings.Get("DBObject", "FileName"), Other);
    EXPECT_EQ(settings.Get("Window", "X"), "30");
    EXPECT_EQ(settings.Get("Shared", "File0"), Directory / "team.dlm");
    EXPECT_EQ(settings.Get("Prefs", "Settings"), "6");
}

// A session manager first has every program keep its entries, and ends them only once all are done. Until then the
// session may go on: it may have been only saved, or another program's user may cancel its end.
TEST_F(SessionEnds, TheSessionManagerHasTheEntriesKeptAsAtExitAndEndsTheProgramOnlyWithItsLastWord)
{
    const struct {
        const char* Name;
        std::optional<Answer> Given; // None: the session lets nothing be asked.
        bool KeepsTheLook;
    } cases[] = {
        {"Yes", Answer::Yes, true},
        {"No", Answer::No, false},
        {"Cancel, which goes on", Answer::Cancel, false},
        {"unasked", std::nullopt, true},
    };
    for (const auto& [name, given, keepsTheLook] : cases) {
        SCOPED_TRACE(name);
        // The Cancel case leaves its program running, so it must go before the next one starts on
        // the same files.
        App.reset();
        StartWith({});
        HideWeekends();
        if (given)
            User.Answers = {*given};
        StandInSession session = StandInSession::Manager(given.has_value());
        App->EndSession(session);

        if (given) {
            EXPECT_THAT(User.TakeTexts(), ElementsAre(SaveQuestion));
        }
        EXPECT_THAT(User.Boxes, IsEmpty());
        // Release is expected after every answer, Cancel included, and not where nothing could be
        // asked.
        EXPECT_EQ(session.IsReleased, given.has_value());
        // An empty optional equals no answer, so the unasked case expects no cancelling.
        EXPECT_EQ(session.IsCancelled, given == Answer::Cancel);
        EXPECT_EQ(ShowsWeekends(Calendar), !keepsTheLook);
        // Holds after Yes, No and unasked as well, since keeping the entries is only the manager's
        // first step.
        ASSERT_TRUE(GoesOn());
        if (given == Answer::Cancel)
            continue;

        LastWordOfTheSessionManager();
        ASSERT_TRUE(HasEnded());
        EXPECT_THAT(User.Boxes, IsEmpty()) << "The answer holds to the end";
        EXPECT_EQ(ShowsWeekends(Calendar), !keepsTheLook);
        EXPECT_EQ(Profile(Settings).Get("DBObject", "FileName"), Calendar);
    }
}

TEST_F(SessionEnds, AUserWhoWorksOnAfterTheSessionWasSavedIsAskedAgainAtExit)
{
    StartWith({});
    HideWeekends();
    User.Answers = {Answer::No};
    StandInSession checkpoint = StandInSession::Manager(true);
    App->EndSession(checkpoint);
    EXPECT_THAT(User.TakeTexts(), ElementsAre(SaveQuestion));
    ASSERT_TRUE(GoesOn());

    // Stands for the user working on. In the test above no key comes in between, and there the
    // answer holds to the end.
    QTest::keyClick(&App->Container(), Qt::Key_Right);
    User.Answers = {Answer::Yes};
    ASSERT_TRUE(Exit());
    EXPECT_THAT(User.TakeTexts(), ElementsAre(SaveQuestion));
    EXPECT_FALSE(ShowsWeekends(Calendar));
}

TEST_F(SessionEnds, AnOpenEditorIsClosedFirstAndNothingIsAsked)
{
    StartWith({Event("Dentist", Today())});
    HideWeekends();
    // The handler does not close the editor itself; that is left to EndSession.
    WithModal([&] { App->EditTask({.Kind = TaskKind::Event, .Mode = EditMode::FirstRecord}); },
              [&](QWidget&) {
                  StandInSession session = StandInSession::Signal();
                  App->EndSession(session);
              });

    ASSERT_TRUE(HasEnded());
    EXPECT_THAT(User.Boxes, IsEmpty());
    EXPECT_FALSE(ShowsWeekends(Calendar));
}

// What the user typed into an editor and had not yet saved is what a logout would otherwise lose.
TEST_F(SessionEnds, WhatWasTypedIntoAnOpenEditorIsKeptAsItsCloseWouldKeepIt)
{
    // Stored is the description expected on disk at the end. In the second case the text is
    // deleted and no question is allowed: the program still ends, and the old "Dentist" stays.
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
        bool cancelled = false;
        std::vector<std::string> asked;
        WithModal([&] { App->EditTask({.Kind = TaskKind::Event, .Mode = EditMode::FirstRecord}); },
                  [&](QWidget& editor) {
                      Child(editor, "description").setFocus(Qt::TabFocusReason);
                      Press(Qt::Key_A, Qt::ControlModifier);
                      // Typing an empty text would leave the selected one standing, so it is
                      // deleted by key.
                      if (typed.isEmpty())
                          Press(Qt::Key_Delete);
                      else
                          Type(typed);
                      if (editorAnswer)
                          User.Answers = {*editorAnswer};
                      StandInSession session = editorAnswer ? StandInSession::Manager(true) : StandInSession::Signal();
                      App->EndSession(session);
                      cancelled = session.IsCancelled;
                      // Taken here, so that the question which closing the editor may raise below
                      // is not counted with those of the session.
                      asked = User.TakeTexts();
                      // A signal needs no last word, and after Cancel the manager would not give
                      // one.
                      if (editorAnswer && !cancelled)
                          LastWordOfTheSessionManager();
                      // After Cancel the editor is still open and has to be closed for the modal
                      // call to return. The No keeps the typed text off the disk, so "Dentist" is
                      // still expected there.
                      if (editor.isVisible()) {
                          User.Answers = {Answer::No};
                          ClickButton(editor, "Close");
                          std::ignore = User.TakeTexts();
                      }
                  });

        EXPECT_EQ(cancelled, !ends);
        if (editorAnswer)
            EXPECT_THAT(asked, ElementsAre(testing::HasSubstr("Do you want to save changes")));
        else
            EXPECT_THAT(asked, IsEmpty());
        // HasEnded also destroys the program, so the calendar below is read after its last write.
        EXPECT_TRUE(ends ? HasEnded() : GoesOn());
        const std::vector<AssignedTask> tasks = ReadCalendar(Calendar);
        ASSERT_EQ(tasks.size(), 1U);
        EXPECT_EQ(tasks.front().Task.Description, stored);
    }
}
