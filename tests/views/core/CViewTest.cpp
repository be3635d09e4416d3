#include "tests/support/views/ViewTest.h"

#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// An itinerary with a header and then the rows "Mine" and "Theirs", the second from a shared calendar.
class SelectedTask : public ViewTest {
protected:
    SelectedTask()
    {
        Open({Deadline("Later", Today() + 1), Event("Mine", Today(), 900)});
        Share("team.dlm", {Event("Theirs", Today(), 1000)});
        Show(ViewKind::Itinerary);
    }

    TPoint At(std::string_view text) const { return CenterOf(Painted().Find(text).Cell); }
};

} // namespace

TEST_F(SelectedTask, EditOpensItsEditorFromTheMenuOrADoubleClick)
{
    DoubleClick(At("Start"));
    EXPECT_THAT(Host.Edits, IsEmpty());

    DoubleClick(At("Mine"));
    Choose("Edit...");
    const TaskTemplate mine = {.Kind = TaskKind::Event, .Mode = EditMode::GivenRecord, .Id = 2};
    EXPECT_THAT(Host.Edits, ElementsAre(mine, mine));
}

TEST_F(SelectedTask, OneThatGoesWhileTheMenuIsOpenIsNotEdited)
{
    Click(At("Mine"));
    Click({1, 1}, Qt::RightButton);
    Host.Indexes.OwnTasks.Remove({OwnFile, 2});
    Container.RefreshViews();
    ChooseFromMenu("Edit...");
    EXPECT_THAT(Host.Edits, IsEmpty());
}

TEST_F(SelectedTask, OnlyYesDeletesIt)
{
    Click(At("Mine"));
    for (const Answer answer : {Answer::No, Answer::Cancel, Answer::Yes}) {
        EXPECT_THAT(Host.Posted, IsEmpty());
        User.Answers = {answer};
        Choose("Delete");
        EXPECT_THAT(User.TakeTexts(), ElementsAre("Delete selected event from calendar?"));
    }
    EXPECT_THAT(Host.Posted, ElementsAre(UserMessage{.Id = WM_TASK_DELETED, .Task = 2}));
}

TEST_F(SelectedTask, TheMenuActsOnTheRowOfItsOwnWindow)
{
    Open({Event("First", Today(), 900), Event("Second", Today(), 1000)});
    Container.RefreshViews();
    Click(At("First"));
    Container.OpenPopupView({});
    TCView* popup = Container.PopupView();
    QTest::mouseClick(popup, Qt::LeftButton, {}, ToQPoint(CenterOf(Painted(popup).Find("Second").Cell)));

    User.Answers = {Answer::Yes};
    Choose("Delete");
    EXPECT_THAT(Host.Posted, ElementsAre(UserMessage{.Id = WM_TASK_DELETED, .Task = 1}));
}

TEST_F(SelectedTask, SpaceSelectsTheFirstTaskWhileThereIsNone)
{
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return})
        Press(key);
    EXPECT_EQ(Container.View()->GetSelected(), nullptr);

    Press(Qt::Key_Space);
    EXPECT_EQ(Container.SelectedTask(), (TaskKey{OwnFile, 2}));
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    EXPECT_NE(Container.SelectedTask().File, OwnFile);
}

TEST_F(SelectedTask, ASharedOneIsNeitherEditedNorDeleted)
{
    Click(At("Theirs"));
    Choose("Edit...");
    Choose("Delete");

    EXPECT_THAT(User.TakeTexts(),
                ElementsAre("The task you have attempted to edit is from a Shared calendar file and cannot be accessed "
                            "unless you first Open the file for editing.",
                            "The task you have attempted to delete is from a Shared calendar file and cannot be "
                            "deleted unless you first Open the file for editing."));
    EXPECT_THAT(Host.Edits, IsEmpty());
    EXPECT_THAT(Host.Posted, IsEmpty());
}
