/*
 * Tests menu commands from the outside: a test writes a calendar, runs a command, works its dialog
 * with clicks and keys, and checks the drawn texts, the files or the state after a restart.
 * Replies to questions and file dialogs are queued in User beforehand, since the command does not
 * return until its dialogs are done. The tests rely on the fixture's fixed date, 15 March 1996,
 * for the month, the past due tasks and the exported dates.
 */
#include "tests/app/AppTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Clicks the row with this text in the only list that can be seen.
void ClickRow(const QWidget& dialog, const QString& text)
{
    for (const QAbstractItemView* list : dialog.findChildren<QAbstractItemView*>()) {
        // By default, match returns one hit and compares beginnings, so the text may be just the
        // start of a row, but must not also begin an earlier one.
        const QModelIndexList rows = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text);
        // A sheet with several pages may hold lists on those not in front, and a click there would
        // miss.
        if (list->isVisible() && !rows.isEmpty()) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows.front()).center());
            return;
        }
    }
    ADD_FAILURE() << "No row reads " << text.toStdString();
}

void Retype(const QWidget& dialog, const char* field, const QString& text)
{
    // The keys go to the focused widget. Ctrl+A selects the old text, so that typing replaces it.
    Child<QLineEdit>(dialog, field).setFocus();
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(text);
}

void NextPage()
{
    Press(Qt::Key_PageDown, Qt::ControlModifier);
}

class CommandHandlers : public AppTest {
protected:
    std::string ExportedText()
    {
        // The file name has to be queued before the command runs, because the dialog asks for it
        // during the call.
        User.Files = {Directory / "tasks.csv"};
        Run(Command::CopyToTextFile);
        return ReadFile(Directory / "tasks.csv");
    }

    void DoubleClickFirstRow() const
    {
        TCView& view = *App->Container().View();
        // The current view must show at least one task, since the search result is dereferenced
        // unchecked; find_if gives an iterator to a pointer, hence the two stars.
        const TRect row =
            **std::ranges::find_if(view.GetRects(), [](auto& rect) { return rect->TaskId() != NoRecord; });
        QTest::mouseClick(&view, Qt::LeftButton, {}, ToQRect(row).center());
        QTest::mouseDClick(&view, Qt::LeftButton, {}, ToQRect(row).center());
    }

    // Members are built after the AppTest base, whose clock is fixed by then, so Today() is 15
    // March 1996 here.
    const TaskRecord Lunch = Event("Lunch", Today(), 1300);
    const TaskRecord Taxes = Deadline("Taxes", Today());
};

} // namespace

TEST_F(CommandHandlers, EveryPageOfTheFileSettingsIsBackAfterARestart)
{
    StartWith({});
    // The pages are visited in the order of the sheet, with one change on each, so a page that is
    // not stored makes one of the checks below fail.
    Run(Command::FileSettings, [](QWidget& sheet) {
        ClickButton(sheet, "Include Weekends on Calendar");
        NextPage();
        ClickButton(sheet, "No Wrap");
        NextPage();
        ClickRow(sheet, "Sea Foam");
        NextPage();
        Retype(sheet, "title", "Plans for %m1");
        ClickButton(sheet, "OK");
    });
    // These settings belong to the calendar, so leaving asks whether to save it. Without the Yes
    // there would be nothing to find after the restart.
    User.Answers = {Answer::Yes};

    Restart();

    // "%m1" in the title is replaced by the name of the month shown.
    EXPECT_THAT(Shown(), AllOf(Contains("Plans for March"), Not(Contains("Sunday"))));
    EXPECT_FALSE(App->Container().Prefs().WordWrap);
    EXPECT_EQ(App->Container().Prefs().Colors, *TColorSet().GetSchemeColors(2));
}

TEST_F(CommandHandlers, ProgramSettingsTakeEffectAtOnceAndAreBackAfterARestart)
{
    StartWith({Lunch});
    Run(Command::ProgramSettings, [](QWidget& sheet) {
        // The fixture stores 6, which leaves military time and balloons off, so each of these
        // clicks turns one on.
        ClickButton(sheet, "Display Military Time");
        ClickButton(sheet, "Enable Balloon Help");
        NextPage();
        Retype(sheet, "leftMargin", "1.25");
        ClickButton(sheet, "OK");
    });
    EXPECT_TRUE(App->Container().BalloonsOn);
    User.Answers = {Answer::No};

    Restart();

    EXPECT_THAT(Shown(), Contains("13:00p Lunch"));
    EXPECT_EQ(App->ProgramSettings().GetLeftMargin(), 1.25);
}

// An unchanged calendar lets the program close without a question. A changed one asks, and the
// queued Cancel then makes Exit return false, so both the result and the number of questions tell
// which case it was.
TEST_F(CommandHandlers, ASettingsDialogMarksTheCalendarChangedOnlyWhenItsStoredLookChanges)
{
    const struct {
        Command Dialog;
        std::function<void(QWidget& dialog)> Work;
        bool ChangesTheLook;
    } cases[] = {
        {Command::ProgramSettings, [](QWidget& sheet) { ClickButton(sheet, "Cancel"); }, false},
        {Command::ProgramSettings,
         [](QWidget& sheet) {
             ClickButton(sheet, "Display Military Time");
             ClickButton(sheet, "OK");
         },
         false},
        {Command::FileSettings, [](QWidget& sheet) { ClickButton(sheet, "OK"); }, false},
        {Command::FileSettings,
         [](QWidget& sheet) {
             // Two clicks put the switch back, so what counts is the final look, not that a button
             // was used.
             ClickButton(sheet, "Include Weekends on Calendar");
             ClickButton(sheet, "Include Weekends on Calendar");
             ClickButton(sheet, "OK");
         },
         false},
        {Command::Filter,
         [](QWidget& dialog) {
             ClickButton(dialog, "Actions");
             ClickRow(dialog, "work.dlm");
             ClickButton(dialog, "OK");
         },
         false},
        {Command::Filter,
         [](QWidget& dialog) {
             ClickButton(dialog, "Deadlines");
             ClickButton(dialog, "OK");
         },
         true},
    };
    for (const auto& [dialog, work, changesTheLook] : cases) {
        // A case that ends in Cancel leaves the program open. Dropping it here keeps it from
        // holding the calendar that StartWith writes anew.
        App.reset();
        StartWith({Taxes});
        Run(dialog, work);
        if (changesTheLook)
            User.Answers = {Answer::Cancel};
        EXPECT_NE(Exit(), changesTheLook) << static_cast<int>(dialog);
        EXPECT_EQ(User.TakeTexts().size(), changesTheLook ? 1U : 0U);
    }
}

// The tasks differ in kind and assignee: Taxes goes because deadlines are hidden, Lunch because
// Ann is, and only Bob's Swim passes both filters.
TEST_F(CommandHandlers, TheFilterHidesTasksFromTheViewAndFromTheExport)
{
    StartWith({{Lunch, "Ann"}, {Event("Swim", Today()), "Bob"}, Taxes});
    Run(Command::Filter, [](QWidget& dialog) {
        ClickButton(dialog, "Deadlines");
        ClickRow(dialog, "work.dlm");
        Press(Qt::Key_Space);
        Press(Qt::Key_Right);
        ClickRow(dialog, "Ann");
        ClickButton(dialog, "OK");
    });

    EXPECT_THAT(Shown(), AllOf(Contains("Swim"), Not(Contains("01:00p Lunch")), Not(Contains("Taxes"))));
    // The whole file is compared, so an extra line for a hidden task would fail. Swim has no time,
    // which leaves the field after each date empty.
    EXPECT_EQ(ExportedText(), "1,Swim,Bob,03/15/96,,03/15/96,\r\n");
}

TEST_F(CommandHandlers, ALayoutMadeBehindTheFilterDialogDoesNotOutliveItsCancel)
{
    StartWith({Taxes});
    Run(Command::Filter, [&](QWidget& dialog) {
        ClickRow(dialog, "work.dlm");
        // Lays the view out again while the dialog holds a choice that is about to be cancelled.
        // If that layout were kept, Taxes could be missing below.
        App->Container().RefreshViews();
        ClickButton(dialog, "Cancel");
    });
    EXPECT_THAT(Shown(), Contains("Taxes"));
}

TEST_F(CommandHandlers, ASharedCalendarIsDrawnGuardedRememberedAndClosed)
{
    WriteCalendar(Directory / "team.dlm", {Taxes});
    // The own calendar is empty, so a Taxes on the screen can only come from team.dlm.
    StartWith({});
    Run(Command::ShareCalendars, [&](QWidget& dialog) {
        User.Files = {Directory / "team.dlm"};
        ClickButton(dialog, "Open...");
        ClickButton(dialog, "Done");
    });
    EXPECT_THAT(Shown(), Contains("Taxes"));

    // The calendar is not shared again after this, so the row clicked next exists only if the
    // program remembered the file.
    Restart();
    Run(Command::ViewDaily);
    DoubleClickFirstRow();
    // ElementsAre allows exactly one text: the refusal to edit, and no other question since the
    // start.
    EXPECT_THAT(User.TakeTexts(), ElementsAre(HasSubstr("is from a Shared calendar file")));

    Run(Command::ShareCalendars, [](QWidget& dialog) {
        ClickRow(dialog, "team.dlm");
        ClickButton(dialog, "Close");
        ClickButton(dialog, "Done");
    });
    EXPECT_THAT(Shown(), Not(Contains("Taxes")));
}

TEST_F(CommandHandlers, ASearchLeadsToTheTasksDateOrItsEditor)
{
    StartWith({Lunch, Deadline("Passport", Date(1996, 7, 9))});
    const auto findAnd = [](const char* button) {
        // The button is captured by value because the returned function runs after findAnd has
        // ended.
        return [button](QWidget& dialog) {
            // Capitals from the middle of "Passport" show that the search ignores case and is not
            // tied to the start of a word.
            Type("PORT");
            Press(Qt::Key_Return);
            ClickRow(dialog, "Passport");
            ClickButton(dialog, button);
        };
    };

    Run(Command::Search, findAnd("Goto"));
    EXPECT_THAT(Shown(), IsSupersetOf({"Calendar for July, 1996", "Passport"}));

    // The editor opens inside the same Run, after the work on the search dialog is over, so a
    // timer has to find it and fill it in.
    QTimer editorUser;
    editorUser.callOnTimeout([&] {
        if (QWidget* editor = QApplication::activeModalWidget()) {
            // Stopped first, because the typing below handles events and the timer could otherwise
            // fire again in the middle of it.
            editorUser.stop();
            ShowAndActivate(*editor);
            User.Answers = {Answer::Yes};
            Type("Visa");
            Press(Qt::Key_Return);
        }
    });
    Run(Command::Search, [&](QWidget& dialog) {
        findAnd("Edit...")(dialog);
        // Started only after the button is clicked, so that the search dialog is not taken for the
        // editor while it is still being worked.
        editorUser.start(0);
    });
    EXPECT_THAT(Shown(), Contains("Visa"));
}

TEST_F(CommandHandlers, TasksFollowARenamedAssigneeAndOutliveADeletedOne)
{
    StartWith({{Lunch, "Ann"}, {Event("Swim", Today()), "Bob"}});
    Run(Command::ViewWeekly);
    Run(Command::AssigneeList, [&](QWidget& dialog) {
        ClickRow(dialog, "Bob");
        User.Answers = {Answer::Yes};
        ClickButton(dialog, "Delete");
        ClickRow(dialog, "Ann");
        // The click does not return until the input dialog closes, so the name is typed by a
        // second function that WithModal runs meanwhile.
        WithModal([&] { ClickButton(dialog, "Edit..."); },
                  [](QWidget& input) {
                      Type("Zoe");
                      ClickButton(input, "OK");
                  });
        ClickButton(dialog, "Close");
    });

    // Swim must still be there without Bob, and Lunch must show the new name in place of the old.
    EXPECT_THAT(Shown(), AllOf(IsSupersetOf({"Zoe", "Swim"}), Not(Contains("Ann")), Not(Contains("Bob"))));
}

TEST_F(CommandHandlers, PrintingFromThePreviewPrintsTheView)
{
    StartWith({Lunch});
    User.PrintChoices = {PrintChoice{Directory / "month.pdf"}};

    Run(Command::FilePrintPreview, [](QWidget&) { Press(Qt::Key_P, Qt::ControlModifier); });

    // A PDF file begins with these four characters, so this shows that a document was written, not
    // what is on its page.
    EXPECT_THAT(ReadFile(Directory / "month.pdf"), testing::StartsWith("%PDF"));
}

TEST_F(CommandHandlers, DeletePastDueNeedsAYes)
{
    StartWith({Event("Yesterday", Today() - 1), Lunch});
    // One answer for each of the three runs: No and Cancel must both keep the task, and only Yes
    // deletes it.
    User.Answers = {Answer::No, Answer::Cancel, Answer::Yes};

    Run(Command::DeletePastDue);
    Run(Command::DeletePastDue);
    EXPECT_THAT(Shown(), Contains("Yesterday"));
    Run(Command::DeletePastDue);

    EXPECT_THAT(User.TakeTexts(), testing::Each(HasSubstr("(all tasks before March 15, 1996).")));
    EXPECT_THAT(Shown(), Not(Contains("Yesterday")));
    // Read from the file without an exit or a save command in between, so the deletion itself must
    // have stored the calendar.
    EXPECT_THAT(StoredIn(Calendar), ElementsAre("Lunch"));
}

TEST_F(CommandHandlers, DeletePastDueUnselectsOnlyATaskThatItDeleted)
{
    StartWith({Event("Yesterday", Today() - 1), Lunch});
    auto& client = static_cast<TCalendarContainer&>(*App->Frame().centralWidget());
    // The ids follow the order in which StartWith was given the tasks, starting at 1.
    const TaskKey yesterday = {OwnFile, 1};
    const TaskKey lunch = {OwnFile, 2};

    // The order matters: the first round deletes Yesterday and must clear the selection. In the
    // second nothing is past due, yet the question still comes once, and Lunch stays selected.
    for (const auto& [before, after] : {std::pair(yesterday, TaskKey()), std::pair(lunch, lunch)}) {
        client.SelectTask(before);
        User.Answers = {Answer::Yes};
        Run(Command::DeletePastDue);
        EXPECT_EQ(client.SelectedTask(), after);
        EXPECT_THAT(User.TakeTexts(), testing::SizeIs(1));
    }
}
