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
        const DayNumber day = Date(2026, 3, 2);
        WriteCalendar(File,
                      {{Event("One", day), "Zoe"}, {Event("Two", day), "bob"}, {Event("Three", day), "\xC9mile"}});
        ASSERT_TRUE(DataBase.Open(TDataBase::OpenMode::ReadWrite));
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
        EXPECT_TRUE(DataBase.Save());
        std::vector<std::string> names;
        for (const AssignedTask& task : ReadCalendar(File))
            names.push_back(task.Assignee);
        return names;
    }

    ScriptedDesktop Desktop;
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

    Rename(QString(31, 'x'));
    EXPECT_THAT(AssigneesOfSavedTasks(), ElementsAre(std::string(30, 'x'), "bob", "\xC9mile"));
}

TEST_F(AssigneeList, DeletingLeavesTheTasksUnassignedAndNothingSelected)
{
    ClickRow(*Dialog, 0);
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
    std::optional<FailingSystem> system;
    WithNameDialog([&](QWidget&) {
        Type("Robert");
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
