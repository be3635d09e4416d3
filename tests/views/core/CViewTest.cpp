/*
 * Drives the calendar views with simulated clicks, keys and menu commands, and checks that their
 * text is legible in the colour schemes. Fixtures built on ViewTest open tasks in a container and
 * show a view. The results are read from Host.Edits, which gathers requests for an editor, from
 * Host.Posted, which gathers deletion messages, and from User, which supplies answers and keeps
 * the texts shown. Points to click come from a painted text or from the view's rects, so the view
 * must be shown first. Answers must be set before the command that asks. Expected ids count from 1
 * in the order of Open's list.
 */
#include "tests/support/views/ViewTest.h"

#include <QApplication>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// An itinerary with a header and then the rows "Mine" and "Theirs", the second from a shared calendar.
class SelectedTask : public ViewTest {
protected:
    SelectedTask()
    {
        // "Later" takes id 1 but falls on tomorrow, so "Mine", the first row of today, has id 2. A
        // test that took the place of a row for its id would therefore fail.
        Open({Deadline("Later", Today() + 1), Event("Mine", Today(), 900)});
        Share("team.dlm", {Event("Theirs", Today(), 1000)});
        Show(ViewKind::Itinerary);
    }

    // Paints the view anew at each call, so the point fits the layout and scroll position of that
    // moment.
    TPoint At(std::string_view text) const { return CenterOf(Painted().Find(text).Cell); }
};

} // namespace

TEST_F(SelectedTask, EditOpensItsEditorFromTheMenuOrADoubleClick)
{
    // "Start" is the text of a column header, which stands for no task, so nothing is opened.
    DoubleClick(At("Start"));
    EXPECT_THAT(Host.Edits, IsEmpty());

    DoubleClick(At("Mine"));
    Choose("Edit...");
    // The double-click and the menu command must each add the same request, hence this one value
    // is expected twice. A record is named by its id alone; no field of the event itself is copied
    // into the template.
    const TaskTemplate mine = {.Kind = TaskKind::Event, .Mode = EditMode::GivenRecord, .Id = 2};
    EXPECT_THAT(Host.Edits, ElementsAre(mine, mine));
}

TEST_F(SelectedTask, OneThatGoesWhileTheMenuIsOpenIsNotEdited)
{
    Click(At("Mine"));
    // The corner lies beside the rows, so the right button keeps "Mine" selected. The menu is
    // opened here by hand because the task has to go between the opening of the menu and the
    // choice from it.
    Click({1, 1}, Qt::RightButton);
    Host.Indexes.OwnTasks.Remove({OwnFile, 2});
    // Lays the view out again without the task while the menu is still open; the command must then
    // find nothing to edit.
    Container.RefreshViews();
    ChooseFromMenu("Edit...");
    EXPECT_THAT(Host.Edits, IsEmpty());
}

TEST_F(SelectedTask, OnlyYesDeletesIt)
{
    Click(At("Mine"));
    // Yes comes last because the check at the top of each round covers the answers before it:
    // round two proves that No posted nothing, round three the same for Cancel. The effect of Yes
    // is checked after the loop.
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
    // Gives this test tasks of its own: "First" has id 1 and "Second" id 2, so the id in the
    // posted message tells which window's row was deleted.
    Open({Event("First", Today(), 900), Event("Second", Today(), 1000)});
    Container.RefreshViews();
    Click(At("First"));
    Container.OpenPopupView({});
    TCView* popup = Container.PopupView();
    // Selects the other task in the zoomed day. The Delete chosen below in the main view must
    // still take that view's own row, id 1, and not this later selection.
    QTest::mouseClick(popup, Qt::LeftButton, {}, ToQPoint(CenterOf(Painted(popup).Find("Second").Cell)));

    User.Answers = {Answer::Yes};
    Choose("Delete");
    EXPECT_THAT(Host.Posted, ElementsAre(UserMessage{.Id = WM_TASK_DELETED, .Task = 1}));
}

TEST_F(SelectedTask, SpaceSelectsTheFirstTaskWhileThereIsNone)
{
    // With nothing selected, neither key may start a selection: Down has no row to move from and
    // Return no task to open a menu for.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return})
        Press(key);
    EXPECT_EQ(Container.View()->GetSelected(), nullptr);

    Press(Qt::Key_Space);
    EXPECT_EQ(Container.SelectedTask(), (TaskKey{OwnFile, 2}));
    // Down moves from "Mine" to "Theirs", and Space must then leave the selection there. Were it
    // to go back to the first row, the file would be OwnFile again.
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    EXPECT_NE(Container.SelectedTask().File, OwnFile);
}

TEST_F(SelectedTask, ASharedOneIsNeitherEditedNorDeleted)
{
    Click(At("Theirs"));
    Choose("Edit...");
    Choose("Delete");

    // Each command is refused with its own text, in the order chosen. Delete must refuse before it
    // asks its question, or that question would show up in this list as well.
    EXPECT_THAT(User.TakeTexts(),
                ElementsAre("The task you have attempted to edit is from a Shared calendar file and cannot be accessed "
                            "unless you first Open the file for editing.",
                            "The task you have attempted to delete is from a Shared calendar file and cannot be "
                            "deleted unless you first Open the file for editing."));
    EXPECT_THAT(Host.Edits, IsEmpty());
    EXPECT_THAT(Host.Posted, IsEmpty());
}

namespace {

// A double-click that lands where nothing can be selected must not open the task selected before it.
class DoubleClickBeside : public ViewTest {
protected:
    DoubleClickBeside()
    {
        // One task of each of three kinds, so that the three views tested each have a task row to
        // click.
        Open({Event("Staff", Today(), 900, 1000), Deadline("Report", Today()),
              ActionItem("Plan", Today() - 1, Today() + 1)});
    }

    // Clicks the last row of `view`, double-clicks each of `elsewhere`, then double-clicks the row.
    void Try(QWidget* view, const std::vector<TRect>& rows, const std::vector<TPoint>& elsewhere)
    {
        // Requests left from the view tried before would spoil the count at the end.
        Host.Edits.clear();
        const TPoint row = CenterOf(rows.back());
        // Selects a task first; without a selection, a stray double-click would have nothing to
        // open and the test would prove nothing.
        QTest::mouseClick(view, Qt::LeftButton, {}, ToQPoint(row));
        for (const TPoint point : elsewhere) {
            QTest::mouseClick(view, Qt::LeftButton, {}, ToQPoint(point));
            QTest::mouseDClick(view, Qt::LeftButton, {}, ToQPoint(point));
        }
        // Must come before the double-click on the row, which adds a request of its own. That last
        // request shows that the row does open an editor, so the empty list here is due to the
        // points and not to a dead view.
        EXPECT_THAT(Host.Edits, IsEmpty());
        QTest::mouseClick(view, Qt::LeftButton, {}, ToQPoint(row));
        QTest::mouseDClick(view, Qt::LeftButton, {}, ToQPoint(row));
        EXPECT_EQ(Host.Edits.size(), 1u);
    }

    // Given the last row, this is a point in the empty space under it: a row with Left 10 and
    // Bottom 100 gives {30, 110}.
    static TPoint Below(const TRect& row) { return {row.Left + 20, row.Bottom + 10}; }
};

} // namespace

TEST_F(DoubleClickBeside, EditsOnlyATaskUnderThePointer)
{
    for (const ViewKind kind : {ViewKind::Itinerary, ViewKind::ActionList, ViewKind::Timeline}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Show(kind);
        const std::vector<TRect> rows = RectsOf(RectKind::TaskRow);
        std::vector<TPoint> elsewhere = {Below(rows.back())};
        // A view without grid rows adds no points here and is tried only below its last row.
        for (const TRect& grid : RectsOf(RectKind::GridRow))
            elsewhere.push_back({grid.Left + 5, grid.Top + 5});
        Try(Container.View(), rows, elsewhere);
    }
}

TEST_F(DoubleClickBeside, EditsOnlyATaskUnderThePointerInTheZoomedDay)
{
    Show(ViewKind::Monthly);
    // Looks for today's cell in the month; the double-click on it opens the zoomed day over the
    // month.
    for (const auto& rect : Container.View()->GetRects()) {
        if (rect->Kind() == RectKind::Date && rect->Date() == Today())
            DoubleClick(CenterOf(*rect));
    }
    TCView* popup = Container.PopupView();
    ASSERT_NE(popup, nullptr);

    // RectsOf is not told which view to read, so the rows of the popup are gathered from its own
    // rects.
    std::vector<TRect> rows;
    for (const auto& rect : popup->GetRects()) {
        if (rect->Kind() == RectKind::TaskRow)
            rows.push_back(*rect);
    }
    Try(popup, rows, {Below(rows.back())});
}

namespace {

// Two things of one sort in each view, the first and the second, and the command of their menu that shows which of
// them it acts on.
class EveryView : public ViewTest {
protected:
    // The command has to reveal the selection: "Add Event..." starts on the selected day,
    // "Edit..." names the selected task.
    struct Case {
        ViewKind Kind;
        const char* Command;
    };

    EveryView()
    {
        // The ids run from 1 for "Alpha" to 4 for "Delta", and Second relies on this order.
        Open({Deadline("Alpha", Today()), Deadline("Beta", Today()), ActionItem("Gamma", Today(), Today()),
              ActionItem("Delta", Today(), Today())});
    }

    static constexpr Case Cases[] = {
        {ViewKind::Monthly, "Add Event..."}, {ViewKind::Weekly, "Add Event..."},
        {ViewKind::Timeline, "Edit..."},     {ViewKind::TimelineByAssignee, "Edit..."},
        {ViewKind::Itinerary, "Edit..."},    {ViewKind::Planner, "Add Event..."},
        {ViewKind::ActionList, "Edit..."},   {ViewKind::None, "Edit..."},
    };

    // ViewKind::None stands for the zoomed day.
    TCView& ShowView(ViewKind kind)
    {
        // The cases share one container, so a popup and a current date left by the case before are
        // reset first.
        Container.ClosePopupView();
        Container.SetCurrentDate(Today());
        Show(kind == ViewKind::None ? ViewKind::Monthly : kind);
        if (kind != ViewKind::None)
            return *Container.View();
        Container.OpenPopupView({});
        TCView& popup = *Container.PopupView();
        // A window becomes active some time after it is opened, so the test waits before it sends
        // input to the popup.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&popup));
        return popup;
    }

    // Two days for a view of days, else the rows of the first two tasks that it shows.
    std::pair<TPoint, TPoint> FirstAndSecond(const TCView& view, ViewKind kind) const
    {
        // The two days lie on either side of a third: for the month they are yesterday and
        // tomorrow. A command that fell back on today would thus match neither.
        if (IsOfDays(kind))
            return {Inside(DayRect(view, SecondDay(kind) - 2)), Inside(DayRect(view, SecondDay(kind)))};
        const RecordingCanvas canvas = Painted(&view);
        const bool isActions = kind == ViewKind::ActionList;
        return {CenterOf(canvas.Find(isActions ? "Gamma" : "Alpha").Cell),
                CenterOf(canvas.Find(isActions ? "Delta" : "Beta").Cell)};
    }

    // What the command chosen acted on: a day or a task.
    static std::pair<DayNumber, RecordId> ActedOn(const TaskTemplate& edit)
    {
        // Reduces a request to the part that names its target. Editing "Beta" gives {NoDate, 2},
        // whatever start date the template holds, while adding an event on tomorrow's cell gives
        // {Today() + 1, NoRecord}.
        return {edit.Mode == EditMode::GivenRecord ? NoDate : edit.StartDate, edit.Id};
    }

    // The value that ActedOn must give once the second thing of FirstAndSecond was acted on; the
    // two methods have to be changed together.
    std::pair<DayNumber, RecordId> Second(ViewKind kind) const
    {
        if (IsOfDays(kind))
            return {SecondDay(kind), NoRecord};
        return {NoDate, kind == ViewKind::ActionList ? 4 : 2};
    }

    static bool IsOfDays(ViewKind kind)
    {
        return kind == ViewKind::Monthly || kind == ViewKind::Weekly || kind == ViewKind::Planner;
    }

    // The planner shows the first days of the month.
    static DayNumber SecondDay(ViewKind kind) { return kind == ViewKind::Planner ? Date(1996, 3, 3) : Today() + 1; }

    static const TCalRectBase& DayRect(const TCView& view, DayNumber day)
    {
        // Returns the first rect that shows the day, be it a cell or a grid row. If there is none,
        // qFatal ends the program, as a reference must refer to something.
        for (const auto& rect : view.GetRects()) {
            if ((rect->Kind() == RectKind::Date || rect->Kind() == RectKind::GridRow) && rect->Date() == day)
                return *rect;
        }
        qFatal("No rect shows the day");
    }

    // Clear of the entries and bars that a day may show.
    static TPoint Inside(const TRect& day) { return {day.Left + 3, day.Bottom - 3}; }
};

// Every Friday from 1 March 1996, beside a task of one day, in each view that offers Delete.
class DeletingARecurringTask : public ViewTest {
protected:
    DeletingARecurringTask()
    {
        TaskRecord weekly = Event("Weekly", Date(1996, 3, 1), 900);
        weekly.Recurrence = {0x1F204};
        TaskRecord followUp = ActionItem("Follow up", Date(1996, 3, 1), Today());
        followUp.Recurrence = EveryDays(7);
        // "Once" and "Call" do not recur, which gives each view tested a task whose question must
        // stay the plain one.
        Open({weekly, Event("Once", Today(), 1000), followUp, ActionItem("Call", Today(), Today())});
    }

    // Right-clicks the first place where `text` is drawn, after a left click there, and answers No.
    std::string AskToDelete(TCView& view, std::string_view text)
    {
        // The point is worked out once, before the clicks, and both buttons use it.
        const QPoint at = ToQPoint(CenterOf(Painted(&view).Find(text).Cell));
        QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        QTest::mouseClick(&view, Qt::RightButton, {}, at);
        // No leaves the calendar as it is, so a test can ask about one task after another.
        User.Answers = {Answer::No};
        ChooseFromMenu("Delete");
        const std::vector<std::string> texts = User.TakeTexts();
        // Without any text, back() on the empty vector would be undefined; the empty string makes
        // the caller's comparison fail instead.
        return texts.empty() ? "" : texts.back();
    }

    static std::string Recurring(const char* kind, const char* name)
    {
        return std::string("Delete the recurring ") + kind + " \"" + name
               + "\" and every one of its occurrences from the calendar?  Its days cannot be deleted one at a time.";
    }

    // Expected for an action item such as "Call" too, although the text says event.
    const std::string Plain = "Delete selected event from calendar?";
};

} // namespace

TEST_F(EveryView, TheRightButtonSelectsWhatItPointsAtAndKeepsTheSelectionElsewhere)
{
    for (const auto& [kind, command] : Cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        TCView& view = ShowView(kind);
        const auto [first, second] = FirstAndSecond(view, kind);
        QTest::mouseClick(&view, Qt::LeftButton, {}, ToQPoint(first));
        // As a save does, which left the first right-click without a menu.
        Container.RefreshViews();

        // The selection is still on the first thing. Only if the right button moves it before the
        // menu opens does the command act on the second.
        QTest::mouseClick(&view, Qt::RightButton, {}, ToQPoint(second));
        ChooseFromMenu(command);
        // Requests pile up over the cases, so back() is the latest one.
        ASSERT_FALSE(Host.Edits.empty());
        EXPECT_EQ(ActedOn(Host.Edits.back()), Second(kind));
        ASSERT_NE(view.GetSelected(), nullptr);
        EXPECT_TRUE(view.GetSelected()->IsSelected);

        // The corner shows neither a day nor a task, so the second thing must remain the target.
        QTest::mouseClick(&view, Qt::RightButton, {}, {1, 1});
        ChooseFromMenu(command);
        EXPECT_EQ(ActedOn(Host.Edits.back()), Second(kind));
    }
}

// Each key follows a layout, as a save makes one, except in the planner, where a layout drops the range dragged on a
// day.
TEST_F(EveryView, EnterTheMenuKeyAndShiftF10OpenTheMenuOfTheSelectionBesideItAfterALayoutToo)
{
    const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [kind, command] : Cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        TCView& view = ShowView(kind);
        // Nothing is selected yet, so the key has no target and must open no menu.
        QTest::keyClick(&view, Qt::Key_Menu);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

        QTest::mouseClick(&view, Qt::LeftButton, {}, ToQPoint(FirstAndSecond(view, kind).second));
        for (const auto& [key, modifiers] : keys) {
            Host.Edits.clear();
            if (kind != ViewKind::Planner)
                Container.RefreshViews();
            // The layout makes the rects anew, so the selection has to be found again and the new
            // rect marked as selected.
            ASSERT_NE(view.GetSelected(), nullptr);
            EXPECT_TRUE(view.GetSelected()->IsSelected);
            QTest::keyClick(&view, key, modifiers);
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            // The menu's position is in screen coordinates and is mapped into the view before it
            // is compared with the view's area.
            EXPECT_TRUE(view.rect().contains(view.mapFromGlobal(menu->pos())));
            ChooseFromMenu(command);
            ASSERT_EQ(Host.Edits.size(), 1u);
            EXPECT_EQ(ActedOn(Host.Edits.back()), Second(kind));
        }
    }
}

using Legibility = ViewTest;

TEST_F(Legibility, EveryTextCanBeReadOnWhatLiesBehindItInEveryScheme)
{
    const DayNumber day = Today();
    TaskRecord key = Event("Key", day, 1400);
    key.Flags |= TaskFlag::KeyEvent;
    Open({{Event("Staff", day, 900, 1030), "Ann"},
          key,
          Deadline("Due", day),
          Anniversary("Wed", day - 3650),
          Phase("Build", day - 2, day + 3),
          ActionItem("Act", day - 1, day + 4)});
    // The week is listed twice because Prefs.Horizontal is tried both ways there.
    const struct {
        ViewKind Kind;
        bool Horizontal;
    } views[] = {
        {ViewKind::Monthly, true},    {ViewKind::Weekly, true},    {ViewKind::Weekly, false},
        {ViewKind::Timeline, true},   {ViewKind::Itinerary, true}, {ViewKind::Planner, true},
        {ViewKind::ActionList, true},
    };
    for (int scheme = 1; scheme < TColorSet::SchemeCount; ++scheme) {
        // Colours and direction are set before the view is shown and painted, so that each canvas
        // records the scheme under test.
        Prefs.Colors = *TColorSet().GetSchemeColors(scheme);
        for (const auto& [kind, horizontal] : views) {
            Prefs.Horizontal = horizontal;
            Show(kind, {800, 600});
            const RecordingCanvas canvas = Painted();
            for (const RecordingCanvas::DrawnText& text : canvas.Texts) {
                const std::optional<Color> ground = canvas.GroundOf(text);
                // Skips text for which the canvas gives no ground, and text that is empty or all
                // spaces, which has no ink to read.
                if (ground && text.Text.find_first_not_of(' ') != std::string::npos) {
                    EXPECT_GE(Contrast(text.Ink, *ground), LegibleContrast)
                        << TColorSet::GetSchemeName(scheme) << ", view " << static_cast<int>(kind) << ", " << text.Text;
                }
            }
        }
    }
}

TEST_F(DeletingARecurringTask, TheQuestionSaysThatEveryOccurrenceGoes)
{
    const struct {
        ViewKind Kind;
        const char* Recurs;
        const char* KindWord;
        const char* Once;
    } views[] = {
        {ViewKind::Itinerary, "Weekly", "event", "Once"},
        {ViewKind::Timeline, "Follow up", "action item", "Call"},
        {ViewKind::ActionList, "Follow up", "action item", "Call"},
    };
    for (const auto& [kind, recurs, kindWord, once] : views) {
        SCOPED_TRACE(static_cast<int>(kind));
        TCView& view = Show(kind);
        EXPECT_EQ(AskToDelete(view, recurs), Recurring(kindWord, recurs));
        EXPECT_EQ(AskToDelete(view, once), Plain);
    }

    // Opens the zoomed day on today, where both recurring tasks have an occurrence.
    Container.SetCurrentDate(Today());
    Container.OpenPopupView({});
    ASSERT_NE(Container.PopupView(), nullptr);
    EXPECT_EQ(AskToDelete(*Container.PopupView(), "Weekly"), Recurring("event", "Weekly"));
    EXPECT_EQ(AskToDelete(*Container.PopupView(), "Follow up"), Recurring("action item", "Follow up"));
    // Every question was answered No, so not one deletion may have been posted in any of the
    // views.
    EXPECT_THAT(Host.Posted, IsEmpty());
}
