/*
 * Checks scrolling by scroll bar, wheel and keys, in an action list of forty rows and in a day of
 * forty events. The position counts rows: at value 5 the row with index 5 stands directly under
 * the headings. One fixture reads the position from the rects of the rows, the other asks which
 * texts are painted. Selection and scrolling are separate, so a selected row can be out of sight,
 * and many tests here check that it comes back before a command acts on it.
 */
#include "views/core/ScrollView.h"

#include "tests/support/views/ViewTest.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr int RowCount = 40;
// The top edge of the first visible row, just under the headings; FirstRowShown compares for
// equality with it.
constexpr int RowsTop = 48;

// An action list whose rows read "Row 0", "Row 1" and so on.
class ScrollView : public ViewTest {
protected:
    ScrollView()
    {
        std::vector<AssignedTask> items;
        // Counts down because the list is expected to show the tasks in the reverse of this order:
        // "Row 0" is added last and stands at the top.
        for (int row = RowCount - 1; row >= 0; --row)
            items.emplace_back(ActionItem("Row " + std::to_string(row), Today(), Today()));
        Open(items);
        Show(ViewKind::ActionList);
    }

    // The cast is not checked at run time, so this holds only while the view shown is a
    // TScrollView, as the action list is.
    QScrollBar& Bar() const { return static_cast<TScrollView*>(Container.View())->ScrollBar(); }

    // Rows scrolled out of sight keep their rects, with a Top above RowsTop, so the index found
    // equals the number of rows scrolled past. If no row stands at RowsTop, the result is the
    // number of rows.
    int FirstRowShown() const
    {
        const std::vector<TRect> rows = RectsOf(RectKind::TaskRow);
        return static_cast<int>(std::ranges::find(rows, RowsTop, &TRect::Top) - rows.begin());
    }

    void TurnWheel(int notches) const
    {
        // A negative count turns the wheel towards the user and scrolls down, as Qt defines the
        // sign of the angle.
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
    // The first turn back already reaches the top; the second must stay there.
    TurnWheel(1);
    EXPECT_EQ(FirstRowShown(), 0);
}

TEST_F(ScrollView, TheKeyboardReachesEveryRow)
{
    // The steps build on one another: 0 to 5, on to 39, back to 34 and then to 0.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_PageDown, 5}, {Qt::Key_End, 39}, {Qt::Key_PageUp, 34}, {Qt::Key_Home, 0}};
    for (const auto& [key, row] : steps) {
        Press(key);
        EXPECT_EQ(FirstRowShown(), row);
    }

    Press(Qt::Key_Space);
    Press(Qt::Key_End);
    // "Row 39" is now the one row in sight, and Space must select it even though a selection was
    // made before End scrolled away.
    Press(Qt::Key_Space);
    EXPECT_EQ(Container.FindTask(Container.SelectedTask())->Description, "Row 39");
}

TEST_F(ScrollView, RowsUnderTheHeadingsAreNeitherSeenNorHit)
{
    // Taken before scrolling, to show that the headings stay in place while the rows move.
    const std::vector<TRect> header = RectsOf(RectKind::ColumnHeader);
    Bar().setValue(5);

    EXPECT_EQ(RectsOf(RectKind::ColumnHeader), header);
    EXPECT_EQ(Painted().Find("Row 5").Cell.Top, RowsTop);
    EXPECT_THAT(Painted().Strings(), Not(Contains("Row 4")));
    // Rows scrolled up now have their rects under the headings; the click must reach the heading
    // and select no task.
    Click(CenterOf(header.front()));
    EXPECT_EQ(Container.SelectedTask().Id, NoRecord);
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

    // Position 20 no longer exists with three rows, so it falls back to the last one, index 2.
    Open(std::vector<AssignedTask>(3, ActionItem("Left", Today(), Today())));
    Container.RefreshViews();
    EXPECT_EQ(FirstRowShown(), 2);

    Open({});
    Container.RefreshViews();
    // With no rows the range is empty, and a page step must cope with that.
    Bar().triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(Bar().maximum(), 0);
}

namespace {

// A day of forty events, "Row 0" to "Row 39" in this order, and tomorrow one more.
class CrowdedDay : public ViewTest {
protected:
    CrowdedDay()
    {
        std::vector<AssignedTask> events;
        for (int row = 0; row < RowCount; ++row)
            events.emplace_back(Event("Row " + std::to_string(row), Today(), row / 6 * 100 + row % 6 * 10));
        events.emplace_back(Event("Tomorrow", Today() + 1, 900));
        Open(events);
        // The itinerary's grid shows the evening, so that only the rows write the events.
        Container.SlotFirst = 204;
        Container.SlotLast = LastSlotOfDay;
    }

    // The itinerary, or the zoomed day over the month.
    TCView& ShowView(bool isZoomedDay)
    {
        Container.ClosePopupView();
        Container.SetCurrentDate(Today());
        // The window is too low for forty rows, so there is something to scroll.
        Show(isZoomedDay ? ViewKind::Monthly : ViewKind::Itinerary, {640, 400});
        if (!isZoomedDay)
            return *Container.View();
        Container.OpenPopupView({});
        EXPECT_TRUE(QTest::qWaitForWindowActive(Container.PopupView()));
        return *Container.PopupView();
    }

    // Compares whole strings, so "Row 1" is not taken for "Row 10".
    bool IsShown(const TCView& view, const std::string& text) const
    {
        const std::vector<std::string> strings = Painted(&view).Strings();
        return std::ranges::find(strings, text) != strings.end();
    }

    // Gives an empty string when no task is selected, which makes a comparison fail without
    // reading through a null pointer.
    std::string SelectedRow() const
    {
        const TVitalTaskInfo* task = Container.FindTask(Container.SelectedTask());
        return task ? task->Description : "";
    }

    // The id of "Row n".
    static RecordId IdOf(int row) { return static_cast<RecordId>(row + 1); }
};

} // namespace

TEST_F(CrowdedDay, TheKeysBringTheSelectedRowIntoSightBeforeTheyActOnIt)
{
    for (const bool isZoomedDay : {false, true}) {
        SCOPED_TRACE(isZoomedDay);
        TCView& view = ShowView(isZoomedDay);
        QTest::mouseClick(&view, Qt::LeftButton, {}, ToQPoint(CenterOf(Painted(&view).Find("Row 0").Cell)));
        QTest::keyClick(&view, Qt::Key_PageDown);
        // The premise of what follows: the selected row must really be out of sight.
        ASSERT_FALSE(IsShown(view, "Row 0"));

        Host.Edits.clear();
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_TRUE(IsShown(view, "Row 0"));
        ChooseFromMenu("Edit...");
        QTest::keyClick(&view, Qt::Key_End);
        QTest::keyClick(&view, Qt::Key_Menu);
        EXPECT_TRUE(IsShown(view, "Row 0"));
        ChooseFromMenu("Edit...");
        const TaskTemplate rowZero = {.Kind = TaskKind::Event, .Mode = EditMode::GivenRecord, .Id = IdOf(0)};
        EXPECT_THAT(Host.Edits, ElementsAre(rowZero, rowZero));

        QTest::keyClick(&view, Qt::Key_PageDown);
        // Down counts from the selected row, not from the rows in sight, so it goes to "Row 1" and
        // scrolls back to it.
        QTest::keyClick(&view, Qt::Key_Down);
        EXPECT_EQ(SelectedRow(), "Row 1");
        EXPECT_TRUE(IsShown(view, "Row 1"));

        // On past the bottom of the window, and back up past its top.
        for (int row = 2; row < RowCount; ++row)
            QTest::keyClick(&view, Qt::Key_Down);
        EXPECT_EQ(SelectedRow(), "Row 39");
        EXPECT_TRUE(IsShown(view, "Row 39"));
        for (int row = RowCount - 2; row >= 0; --row)
            QTest::keyClick(&view, Qt::Key_Up);
        EXPECT_EQ(SelectedRow(), "Row 0");
        EXPECT_TRUE(IsShown(view, "Row 0"));
        // The way up must end with the headings in sight too, not just with the first row at the
        // top edge.
        EXPECT_TRUE(IsShown(view, "Start"));

        // Above the first row is its column header, which stands for no task.
        QTest::keyClick(&view, Qt::Key_Up);
        EXPECT_EQ(SelectedRow(), "Row 0");
    }
}

TEST_F(CrowdedDay, AnotherDayIsShownFromItsTop)
{
    TCView& popup = ShowView(true);
    QTest::keyClick(&popup, Qt::Key_PageDown);
    ASSERT_FALSE(IsShown(popup, "Start"));
    // Clicks tomorrow in the month behind the popup, which then has to show that day unscrolled.
    for (const auto& day : Container.View()->GetRects()) {
        if (day->Kind() == RectKind::Date && day->Date() == Today() + 1)
            Click({day->Left + 3, day->Bottom - 3});
    }
    EXPECT_TRUE(IsShown(popup, "Start"));
    EXPECT_TRUE(IsShown(popup, "Tomorrow"));

    // ShowView closes the popup, so the checks on it come before this.
    TCView& itinerary = ShowView(false);
    QTest::keyClick(&itinerary, Qt::Key_PageDown);
    ASSERT_FALSE(IsShown(itinerary, "Row 0"));
    // A layout of the same day keeps the position; only the change of day below resets it.
    Container.RefreshViews();
    EXPECT_FALSE(IsShown(itinerary, "Row 0"));
    itinerary.ShowNext();
    EXPECT_TRUE(IsShown(itinerary, "Start"));
    // Coming back to today starts at the top as well; the earlier position is not restored.
    itinerary.ShowPrevious();
    EXPECT_TRUE(IsShown(itinerary, "Start"));
    EXPECT_TRUE(IsShown(itinerary, "Row 0"));
}

// Over a title the right button keeps the selection, and its menu acts on the selection: which is first brought back
// into sight, as the keys bring it, so that the menu never acts on a row that cannot be seen.
TEST_F(CrowdedDay, TheRightButtonBesideTheRowsBringsTheSelectedRowIntoSightBeforeItsMenuActs)
{
    for (const bool isZoomedDay : {false, true}) {
        SCOPED_TRACE(isZoomedDay);
        TCView& view = ShowView(isZoomedDay);
        // Looks for a title that is not part of the scrolled rows, so that it remains in its place
        // after PageDown.
        const auto title = std::ranges::find_if(view.GetRects(), [](const auto& rect) {
            return rect->Kind() == RectKind::StaticText && !rect->IsScrollRow();
        });
        ASSERT_NE(title, view.GetRects().end());
        QTest::mouseClick(&view, Qt::LeftButton, {}, ToQPoint(CenterOf(Painted(&view).Find("Row 0").Cell)));
        QTest::keyClick(&view, Qt::Key_PageDown);
        ASSERT_FALSE(IsShown(view, "Row 0"));

        Host.Edits.clear();
        QTest::mouseClick(&view, Qt::RightButton, {}, ToQPoint(CenterOf(**title)));
        EXPECT_TRUE(IsShown(view, "Row 0"));
        ChooseFromMenu("Edit...");
        EXPECT_THAT(Host.Edits,
                    ElementsAre(TaskTemplate{.Kind = TaskKind::Event, .Mode = EditMode::GivenRecord, .Id = IdOf(0)}));
    }
}
