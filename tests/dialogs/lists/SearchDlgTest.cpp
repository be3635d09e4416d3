/*
 * Searches for "bob" in a small set of tasks and checks the hits and what follows from Goto and
 * Edit. The tasks stand in the host's two indexes, own and shared. The dialog runs modally while a
 * callback types the word, starts the search and works on the result. What the dialog sets off is
 * then found in the host's lists of sent messages and edits.
 */
#include "dialogs/lists/SearchDlg.h"

#include "tests/dialogs/lists/ListRows.h"
#include "tests/support/plain/Tasks.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/views/RecordingHost.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Search : public testing::Test {
protected:
    Search()
    {
        // The tasks hold the word in different places: notes, assignee, description with assignee,
        // and the description of a shared task. Its case varies too, so the search must ignore
        // case.
        TaskRecord noted = Deadline("Taxes", Date(2026, 4, 15));
        noted.Notes = "Ask BOB first";
        Add({OwnFile, 1}, noted, "");
        Add({OwnFile, 2}, Event("lunch", Date(2026, 3, 2)), "Bobby");
        // 40000 is too large for a signed 16-bit number; the test of Edit expects it back
        // unchanged.
        Add({OwnFile, 40000}, ActionItem("Call Bob", Date(2026, 3, 3), Date(2026, 3, 9)), "Bob");
        Add({3, 2}, Event("Bob's caf\xE9", Date(2026, 3, 12)), "");
    }

    void Add(TaskKey key, TaskRecord task, const std::string& assignee)
    {
        task.Id = key.Id;
        (key.File == OwnFile ? Host.Indexes.OwnTasks : Host.Indexes.SharedTasks).Add({key.File, task, assignee});
    }

    void AfterSearchingForBob(const std::function<void(QWidget&)>& work)
    {
        WithModal([&] { SearchForTask(Host, nullptr); },
                  [&](QWidget& dialog) {
                      Type("bob");
                      Press(Qt::Key_Return);
                      work(dialog);
                  });
    }

    RecordingHost Host;
};

} // namespace

TEST_F(Search, ListsEachHitOnceInOrderFromTheTickedFields)
{
    AfterSearchingForBob([](QWidget& dialog) {
        EXPECT_THAT(Rows(dialog), ElementsAre("Bob's café [Shared]", "Call Bob", "lunch", "Taxes"));

        const struct {
            const char* Cleared;
            std::vector<QString> Left;
        } steps[] = {
            {"Notes", {"Bob's café [Shared]", "Call Bob", "lunch"}},
            {"Description", {"Call Bob", "lunch"}},
            {"Assignment", {}},
        };
        // The boxes stay cleared from step to step. "Call Bob" outlasts Description because its
        // assignee matches as well, and goes only with Assignment.
        for (const auto& [cleared, left] : steps) {
            ClickButton(dialog, cleared);
            ClickButton(dialog, "Search");
            EXPECT_EQ(Rows(dialog), left) << cleared;
        }
        ClickButton(dialog, "Cancel");
    });
}

TEST_F(Search, GotoMovesTheViewToTheStartOfASharedTaskWhichCannotBeEdited)
{
    AfterSearchingForBob([](QWidget& dialog) {
        EXPECT_FALSE(Child(dialog, "gotoButton").isEnabled());
        ClickRow(dialog, 0);
        EXPECT_FALSE(Child(dialog, "editButton").isEnabled());

        // Selecting an own task in between must not leave Edit usable when the shared one is
        // selected again.
        ClickRow(dialog, 1);
        ClickRow(dialog, 0);
        ClickButton(dialog, "Edit...");
        ClickButton(dialog, "Goto");
    });

    const UserMessage move = {.Id = WM_DATE_SELECTED, .Source = Command::SelectStartDate, .Date = Date(2026, 3, 12)};
    EXPECT_THAT(Host.Sent, ElementsAre(move));
    EXPECT_THAT(Host.Edits, IsEmpty());
}

TEST_F(Search, TheArrowKeysChooseTheTaskThatGotoGoesTo)
{
    AfterSearchingForBob([](QWidget& dialog) {
        ListOf(dialog).setFocus();
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        EXPECT_TRUE(Child(dialog, "gotoButton").isEnabled());
        EXPECT_TRUE(Child(dialog, "editButton").isEnabled());
        ClickButton(dialog, "Goto");
    });
    // Two presses lead to row 1, "Call Bob". Goto takes its start, 3 March, not its end on the
    // 9th.
    EXPECT_THAT(Host.Sent, ElementsAre(UserMessage{
                               .Id = WM_DATE_SELECTED, .Source = Command::SelectStartDate, .Date = Date(2026, 3, 3)}));
}

TEST_F(Search, EditOpensTheEditorOnceTheDialogHasClosed)
{
    AfterSearchingForBob([&](QWidget& dialog) {
        ClickRow(dialog, 1);
        ClickButton(dialog, "Edit...");
        // Still inside the callback, where the editor must not have been asked for yet.
        EXPECT_THAT(Host.Edits, IsEmpty());
    });

    ASSERT_EQ(Host.Edits.size(), 1U);
    EXPECT_EQ(Host.Edits[0].Kind, TaskKind::ActionItem);
    EXPECT_EQ(Host.Edits[0].Id, 40000);
}

TEST_F(Search, NothingFollowsFromAVanishedTaskOrAnEarlierSearch)
{
    ScriptedDesktop desktop;
    AfterSearchingForBob([&](QWidget& dialog) {
        ClickRow(dialog, 2);
        // "lunch", the task of the selected row, vanishes while the dialog is open. Goto and Edit
        // must then leave the dialog open and set off nothing.
        Host.Indexes.OwnTasks.Remove({OwnFile, 2});
        ClickButton(dialog, "Goto");
        ClickButton(dialog, "Edit...");
        EXPECT_TRUE(dialog.isVisible());

        ClickButton(dialog, "Search");
        EXPECT_FALSE(Child(dialog, "gotoButton").isEnabled());
        EXPECT_FALSE(Child(dialog, "editButton").isEnabled());

        // Now an existing task is selected, but Cancel must not act on it.
        ClickRow(dialog, 1);
        ClickButton(dialog, "Help");
        ClickButton(dialog, "Cancel");
    });

    EXPECT_THAT(Host.Sent, IsEmpty());
    EXPECT_THAT(Host.Edits, IsEmpty());
    EXPECT_THAT(desktop.Topics, ElementsAre(HelpTopic::Search));
}
