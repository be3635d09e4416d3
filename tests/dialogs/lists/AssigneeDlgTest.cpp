/*
 * Runs the assignee list dialog on a real calendar file and checks both the rows it shows and the
 * assignees that the tasks have once the file is saved and read again. The fixture writes the
 * calendar, opens it as a database and shows the dialog on it. The tests select a row and press
 * Edit or Delete, with the answers to questions queued beforehand.
 */
#include "dialogs/lists/AssigneeDlg.h"

#include "tests/dialogs/lists/ListRows.h"
#include "tests/support/plain/FailingSystem.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"
#include "tests/support/ui/ScriptedDesktop.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AssigneeList : public testing::Test {
protected:
    void SetUp() override
    {
        Open({{Event("One", Day), "Zoe"}, {Event("Two", Day), "bob"}, {Event("Three", Day), "\xC9mile"}});
    }

    // With these assignees beside those of the tasks.
    void Open(const std::vector<AssignedTask>& tasks, const std::vector<std::string>& idle = {})
    {
        // The dialog works on the database, so it goes first, and the database is closed before
        // its file is written anew.
        Dialog.reset();
        DataBase.Close();
        WriteCalendar(File, tasks);
        ASSERT_TRUE(DataBase.Open(TDataBase::OpenMode::ReadWrite));
        for (const std::string& name : idle) {
            AssigneeRecord assignee{.Name = name};
            ASSERT_TRUE(DataBase.InsertRecord(assignee));
        }
        Dialog = std::make_unique<TAssigneeDlg>(DataBase, nullptr);
        ShowAndActivate(*Dialog);
    }

    void WithNameDialog(const std::function<void(QWidget&)>& work)
    {
        WithModal([&] { ClickButton(*Dialog, "Edit..."); }, work);
    }

    void Rename(const QString& name, Qt::Key lastKey = Qt::Key_Return)
    {
        WithNameDialog([&](QWidget&) {
            Type(name);
            Press(lastKey);
        });
    }

    std::vector<std::string> AssigneesOfSavedTasks()
    {
        // Goes by way of the file, so that a change made only in the list would be noticed.
        EXPECT_TRUE(DataBase.Save());
        std::vector<std::string> names;
        for (const AssignedTask& task : ReadCalendar(File))
            names.push_back(task.Assignee);
        return names;
    }

    const DayNumber Day = Date(2026, 3, 2);
    ScriptedDesktop Desktop;
    // The order matters: the directory gives the path, the path and the sink go into the database,
    // and the dialog is destroyed before the database it uses.
    TempDirectory Directory;
    Path File = Directory / "OWN.DLM";
    RecordedErrors Sink;
    TDataBase DataBase{File, Sink};
    std::unique_ptr<TAssigneeDlg> Dialog;
};

} // namespace

TEST_F(AssigneeList, ARenamedAssigneeMovesToItsPlaceAndKeepsItsTasks)
{
    EXPECT_THAT(Rows(*Dialog), ElementsAre("bob", "Émile", "Zoe"));
    ClickRow(*Dialog, 2);
    Rename("Nobody", Qt::Key_Escape);
    EXPECT_THAT(Rows(*Dialog), ElementsAre("bob", "Émile", "Zoe"));

    Rename("Alice & <b>Co</b>");
    EXPECT_THAT(Rows(*Dialog), ElementsAre("Alice & <b>Co</b>", "bob", "Émile"));

    // The selection follows the renamed row: no row is clicked again, yet this changes the same
    // assignee, once Zoe. Of the 31 letters 30 are kept.
    Rename(QString(31, 'x'));
    EXPECT_THAT(AssigneesOfSavedTasks(), ElementsAre(std::string(30, 'x'), "bob", "\xC9mile"));
}

TEST_F(AssigneeList, DeletingLeavesTheTasksUnassignedAndNothingSelected)
{
    ClickRow(*Dialog, 0);
    Desktop.Answers = {Answer::Yes};
    // Only one answer is queued. After the first Delete nothing is selected, so the second asks
    // nothing and Edit opens no dialog.
    ClickButton(*Dialog, "Delete");
    ClickButton(*Dialog, "Delete");
    ClickButton(*Dialog, "Edit...");

    EXPECT_THAT(Rows(*Dialog), ElementsAre("Émile", "Zoe"));
    EXPECT_THAT(AssigneesOfSavedTasks(), ElementsAre("Zoe", "", "\xC9mile"));
    EXPECT_THAT(Sink.Errors, IsEmpty());
}

TEST_F(AssigneeList, AChangeThatFailedIsNotShownAsDone)
{
    ClickRow(*Dialog, 0);
    Desktop.Answers = {Answer::Yes};
    std::optional<FailingSystem> system;
    WithNameDialog([&](QWidget&) {
        Type("Robert");
        // The failure starts just before the name is confirmed and lasts until after Delete, so
        // both changes fail and each records an error. It must end before the calendar is saved
        // below.
        system.emplace(0, FailingSystem::Failure::ForGood);
        Press(Qt::Key_Return);
    });
    ClickButton(*Dialog, "Delete");
    system.reset();

    EXPECT_EQ(Sink.Errors.size(), 2U);
    EXPECT_THAT(Rows(*Dialog), ElementsAre("bob", "Émile", "Zoe"));
    EXPECT_THAT(AssigneesOfSavedTasks(), ElementsAre("Zoe", "bob", "\xC9mile"));
}

TEST_F(AssigneeList, HelpOpensItsTopicAndEnterCloses)
{
    ClickButton(*Dialog, "Help");
    EXPECT_THAT(Desktop.Topics, ElementsAre(HelpTopic::Assignees));

    ClickRow(*Dialog, 0);
    Press(Qt::Key_Return);
    EXPECT_FALSE(Dialog->isVisible());
}

TEST_F(AssigneeList, TheFirstPressOfDownSelectsTheFirstName)
{
    Press(Qt::Key_Down);
    Rename("Al");
    EXPECT_THAT(Rows(*Dialog), ElementsAre("Al", "Émile", "Zoe"));
}

TEST_F(AssigneeList, DeletingAnAssigneeWithTasksAsksAboutTheOneShownSelected)
{
    Open({{Event("One", Day), "Zoe"}, {Event("Two", Day), "bob"}, {Event("Three", Day), "bob"}}, {"Ann"});
    const auto deleteAnswering = [&](Answer answer) {
        Desktop.Answers = {answer};
        ClickButton(*Dialog, "Delete");
        const std::vector<std::string> texts = Desktop.TakeTexts();
        return texts.empty() ? "" : texts.back();
    };
    const auto question = [](const std::string& name, const char* tasks) {
        return "\"" + name + "\" is the assignee of " + tasks + ", which will have no assignee afterwards.  Delete \""
               + name + "\"?";
    };

    ClickRow(*Dialog, 0);
    EXPECT_EQ(deleteAnswering(Answer::Yes), "") << "Ann has no tasks";
    // The answer is still queued, which shows that no question was asked.
    EXPECT_THAT(Desktop.Answers, ElementsAre(Answer::Yes));
    ClickRow(*Dialog, 0);
    EXPECT_EQ(deleteAnswering(Answer::No), question("bob", "2 tasks"));

    // Zyx sorts behind Zoe, so the selected row moves from 0 to 1. The question has to name Zyx,
    // not the assignee now in row 0.
    Rename("Zyx");
    EXPECT_THAT(Rows(*Dialog), ElementsAre("Zoe", "Zyx"));
    EXPECT_EQ(deleteAnswering(Answer::Cancel), question("Zyx", "2 tasks"));
    ClickRow(*Dialog, 0);
    EXPECT_EQ(deleteAnswering(Answer::Yes), question("Zoe", "1 task"));

    EXPECT_THAT(Rows(*Dialog), ElementsAre("Zyx"));
    EXPECT_THAT(AssigneesOfSavedTasks(), ElementsAre("", "Zyx", "Zyx"));
}
