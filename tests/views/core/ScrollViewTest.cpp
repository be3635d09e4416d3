#include "views/core/ScrollView.h"

#include "tests/support/views/ViewTest.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

using testing::Contains;
using testing::Not;

namespace {

constexpr int RowCount = 40;
constexpr int RowsTop = 48;

// An action list whose rows read "Row 0", "Row 1" and so on.
class ScrollView : public ViewTest {
protected:
    ScrollView()
    {
        std::vector<AssignedTask> items;
        for (int row = RowCount - 1; row >= 0; --row)
            items.emplace_back(ActionItem("Row " + std::to_string(row), Today(), Today()));
        Open(items);
        Show(ViewKind::ActionList);
    }

    QScrollBar& Bar() const { return static_cast<TScrollView*>(Container.View())->ScrollBar(); }

    int FirstRowShown() const
    {
        const std::vector<TRect> rows = RectsOf(RectKind::TaskRow);
        return static_cast<int>(std::ranges::find(rows, RowsTop, &TRect::Top) - rows.begin());
    }

    void TurnWheel(int notches) const
    {
        const QPoint angle(0, notches * QWheelEvent::DefaultDeltasPerStep);
        QWheelEvent event({100, 100}, {100, 100}, {}, angle, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Container.View(), &event);
    }
};

} // namespace

TEST_F(ScrollView, StepsMoveByRowsAndStopAtEitherEnd)
{
    const struct {
        int From;
        QScrollBar::SliderAction Step;
        int To;
    } cases[] = {
        {0, QScrollBar::SliderSingleStepAdd, 1}, {39, QScrollBar::SliderSingleStepAdd, 39},
        {0, QScrollBar::SliderToMaximum, 39},    {20, QScrollBar::SliderToMinimum, 0},
        {10, QScrollBar::SliderPageStepAdd, 15}, {10, QScrollBar::SliderPageStepSub, 5},
        {37, QScrollBar::SliderPageStepAdd, 39}, {39, QScrollBar::SliderPageStepAdd, 39},
        {2, QScrollBar::SliderPageStepSub, 0},   {0, QScrollBar::SliderPageStepSub, 0},
    };
    for (const auto& [from, step, to] : cases) {
        Bar().setValue(from);
        Bar().triggerAction(step);
        EXPECT_EQ(FirstRowShown(), to) << from << " " << step;
    }
}

TEST_F(ScrollView, TheWheelScrollsWholeRows)
{
    TurnWheel(-1);
    EXPECT_EQ(FirstRowShown(), QApplication::wheelScrollLines());
    TurnWheel(1);
    TurnWheel(1);
    EXPECT_EQ(FirstRowShown(), 0);
}

TEST_F(ScrollView, TheKeyboardReachesEveryRow)
{
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_PageDown, 5}, {Qt::Key_End, 39}, {Qt::Key_PageUp, 34}, {Qt::Key_Home, 0}};
    for (const auto& [key, row] : steps) {
        Press(key);
        EXPECT_EQ(FirstRowShown(), row);
    }

    Press(Qt::Key_Space);
    Press(Qt::Key_End);
    Press(Qt::Key_Space);
    EXPECT_EQ(Container.FindTask(Container.SelectedTask())->Description, "Row 39");
}

TEST_F(ScrollView, RowsUnderTheHeadingsAreNeitherSeenNorHit)
{
    const std::vector<TRect> header = RectsOf(RectKind::ColumnHeader);
    Bar().setValue(5);

    EXPECT_EQ(RectsOf(RectKind::ColumnHeader), header);
    EXPECT_EQ(Painted().Find("Row 5").Cell.Top, RowsTop);
    EXPECT_THAT(Painted().Strings(), Not(Contains("Row 4")));
    Click(CenterOf(header.front()));
    EXPECT_EQ(Container.SelectedTask().Id, NoRecord);

    Click({100, RowsTop});
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    EXPECT_EQ(Container.FindTask(Container.SelectedTask())->Description, "Row 6");
}

TEST_F(ScrollView, ScrollingPutsTheBalloonAway)
{
    Container.BalloonsOn = true;
    Click({100, 200});
    EXPECT_THAT(Painted().Strings(), Contains(testing::StartsWith("Click")));
    Bar().setValue(1);
    EXPECT_THAT(Painted().Strings(), Not(Contains(testing::StartsWith("Click"))));
}

TEST_F(ScrollView, ThePositionOutlastsALayoutAsFarAsTheRowsDo)
{
    Bar().setValue(20);
    Container.RefreshViews();
    EXPECT_EQ(FirstRowShown(), 20);
    Container.resize(500, 300);
    EXPECT_EQ(FirstRowShown(), 20);

    Open(std::vector<AssignedTask>(3, ActionItem("Left", Today(), Today())));
    Container.RefreshViews();
    EXPECT_EQ(FirstRowShown(), 2);

    Open({});
    Container.RefreshViews();
    Bar().triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(Bar().maximum(), 0);
}
