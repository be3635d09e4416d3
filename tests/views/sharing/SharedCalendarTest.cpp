/*
 * Checks which assignees of which open files count as visible and how shared files get their ids.
 * The tests work on Container's tree of files and assignees, clearing Selected on a node and then
 * asking the tree again.
 */
#include "tests/support/views/ViewTest.h"

using testing::ElementsAre;

namespace {

class SharedCalendar : public ViewTest {
protected:
    std::vector<std::string> VisibleNames()
    {
        std::vector<std::string> names;
        // True starts the walk and false goes on from the place that the tree remembers, so two
        // walks cannot be nested.
        for (auto* node = Tree.NextVisibleAssignee(true); node; node = Tree.NextVisibleAssignee(false))
            names.push_back(node->Name);
        return names;
    }

    TSharedCalendar& Tree = Container.SharedCalendar;
    const TaskRecord Task = Event("Task", Today());
};

} // namespace

TEST_F(SharedCalendar, ATaskIsShownWhenItsFileAndItsAssigneeAre)
{
    EXPECT_FALSE(Tree.IsAssigneeVisible("", OwnFile));
    Open({{Task, "Ann"}, {Task, "Bob"}});
    Share("empty.dlm", {});
    const FileId team = Share("team.dlm", {{Task, "Ann"}});
    EXPECT_THAT(VisibleNames(), ElementsAre("Ann", "Bob", "Ann"));

    // The last child is Ann, the first that the walk names. Case counts: bob is not found although
    // Bob stays visible.
    Tree.FindFile(OwnFile)->Children.back()->Selected = false;
    EXPECT_FALSE(Tree.IsAssigneeVisible("Ann", OwnFile));
    EXPECT_FALSE(Tree.IsAssigneeVisible("bob", OwnFile));
    EXPECT_TRUE(Tree.IsAssigneeVisible("", OwnFile));
    EXPECT_TRUE(Tree.IsAssigneeVisible("Ann", team));

    Tree.FindFile(team)->Selected = false;
    EXPECT_FALSE(Tree.IsAssigneeVisible("Ann", team));
    EXPECT_THAT(VisibleNames(), ElementsAre("Bob"));
}

TEST_F(SharedCalendar, OnlyFilesThatOpenGetAnIdAndNoIdComesBack)
{
    WriteFile(Host.Directory / "text.dlm", "This is not a calendar.");
    Open({});
    EXPECT_EQ(Share("a.dlm", {}), 1);
    EXPECT_EQ(Tree.OpenSharedFile(Host.Directory / "missing.dlm"), std::nullopt);
    EXPECT_EQ(Tree.OpenSharedFile(Host.Directory / "text.dlm"), std::nullopt);
    // One error for two failures: a missing file is reported by the empty result alone.
    EXPECT_THAT(Host.Errors, ElementsAre(TextId::NotACalendar));

    Tree.CloseAll();
    EXPECT_TRUE(Tree.FindFile(OwnFile));
    // Ids go on counting after CloseAll, so an old id cannot come to mean another file.
    EXPECT_EQ(Share("a.dlm", {}), 2);
    EXPECT_EQ(Share("b.dlm", {}), 3);

    Tree.SaveSettings();
    EXPECT_THAT(Tree.RememberedFiles(), ElementsAre(Host.Directory / "a.dlm", Host.Directory / "b.dlm"))
        << "in the order in which they were added";
}
