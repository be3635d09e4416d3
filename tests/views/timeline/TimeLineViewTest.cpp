/*
 * Checks the timeline from its column arithmetic up to what a user does with it. TimeColumns turns
 * a width, a first day and a level into columns; the view draws those as a ruler with rows for the
 * tasks below. ShowFrom sets up date, width and level, RectPainted records what one rect draws,
 * and the tests compare strings, boxes and paths with pixel positions worked out from DayWidth and
 * MonthWidth. Later tests drag on the ruler, use menus and keys, and look at the range of
 * Container and the edits that reach Host.
 */
#include "tests/support/views/ViewTest.h"
#include "views/timeline/TimeColumns.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// With the screen's fonts, 630 pixels hold 35 columns of days or quarters, or 23 of months.
constexpr TimeColumns::Room Standard = {630, 9};
// The width in pixels of a column of days, weeks or quarters: 35 * 18 = 630. Months take 27, and
// 23 * 27 = 621 leaves 9 over.
constexpr int DayWidth = 18;
constexpr int MonthWidth = 27;

DayNumber InMarch(int day)
{
    return Date(1996, 3, day);
}

// The flag is what earns an event a row in the timeline; the ordinary event in the test of the
// rows has none and is left out.
TaskRecord KeyEvent(std::string description, DayNumber day, RecurrenceRule rule = {})
{
    TaskRecord event = Event(std::move(description), day);
    event.Flags |= TaskFlag::KeyEvent;
    event.Recurrence = rule;
    return event;
}

class TimeLineView : public ViewTest {
protected:
    TCView& ShowFrom(DayNumber start, ZoomLevel level, int width = Standard.Width, ViewKind kind = ViewKind::Timeline)
    {
        Container.SetCurrentDate(start);
        Show(kind, {width, 480});
        // Set after Show, because a layout at a new width may change the level. The second SetView
        // then builds the columns at the wanted one.
        Container.TimelineZoom = level;
        Container.SetView(kind);
        return *Container.View();
    }

    TRect Ruler() const { return RectsOf(RectKind::Date).at(0); }
    // The middle of a column counted from 0, so with days from March 1 column 2 is March 3, at x =
    // 45. Negative columns lie left of the window.
    TPoint OnRuler(int column) const { return {column * DayWidth + DayWidth / 2, Ruler().Top + 5}; }

    RecordingCanvas RectPainted(RectKind kind, int index = 0) const
    {
        RecordingCanvas canvas;
        for (const auto& rect : Container.View()->GetRects()) {
            // The index goes down only at rects of the wanted kind. It is 0 once, so one rect is
            // painted, and none when there are too few.
            if (rect->Kind() == kind && index-- == 0)
                rect->Paint(canvas);
        }
        return canvas;
    }

    std::vector<std::string> RowLabels() const
    {
        // An action item draws its percentage before its name, so the last string is the label.
        std::vector<std::string> labels;
        for (size_t row = 0; row < RectsOf(RectKind::TaskRow).size(); ++row)
            labels.push_back(RectPainted(RectKind::TaskRow, static_cast<int>(row)).Strings().back());
        return labels;
    }

    void ChooseAfterLayout(const QString& item)
    {
        // Opens the menu, then lays the view out again under it, so the choice must not depend on
        // a rect from before the layout.
        Click({1, 1}, Qt::RightButton);
        Container.RefreshViews();
        ChooseFromMenu(item);
    }
};

} // namespace

TEST(TimeColumns, TheLevelIsTheFinestAtWhichTheRangeFits)
{
    // A level up to Week is a number of days to a column. March 1 to June 30 is 122 days, which
    // take 41 columns of 3 but 31 of 4, the last from June 29. October 31 makes 245 days, just 35
    // weeks; a day more needs months. From March 1996, 23 months reach January 1998, and a range
    // too long even for quarters is cut off after 35 of them, in July 2004.
    const struct {
        DayNumber End;
        ZoomLevel Level;
        int Count;
        DayNumber LastColumn;
    } cases[] = {
        {InMarch(1), ZoomLevel::Day, 1, InMarch(1)},
        {Date(1996, 4, 4), ZoomLevel::Day, 35, Date(1996, 4, 4)},
        {Date(1996, 6, 30), ZoomLevel{4}, 31, Date(1996, 6, 29)},
        {Date(1996, 10, 31), ZoomLevel::Week, 35, Date(1996, 10, 25)},
        {Date(1996, 11, 1), ZoomLevel::Month, 9, Date(1996, 11, 1)},
        {Date(1998, 1, 1), ZoomLevel::Month, 23, Date(1998, 1, 1)},
        {Date(1998, 2, 1), ZoomLevel::Quarter, 9, Date(1998, 1, 1)},
        {Date(2050, 1, 1), ZoomLevel::Quarter, 35, Date(2004, 7, 1)},
    };
    for (const auto& [end, level, count, lastColumn] : cases) {
        const TimeColumns columns = TimeColumns::Fitting(Standard, InMarch(1), end);
        EXPECT_EQ(columns.Level(), level);
        ASSERT_EQ(columns.Count(), count);
        EXPECT_EQ(columns.FirstDayOf(count - 1), lastColumn);
    }
}

TEST(TimeColumns, StopAtTheEndsOfTime)
{
    for (const ZoomLevel level : {ZoomLevel::Day, ZoomLevel::Week, ZoomLevel::Month, ZoomLevel::Quarter}) {
        EXPECT_EQ(TimeColumns::Filling(Standard, TJulianDate::FirstDay, level).FirstDay(), TJulianDate::FirstDay);
        // From three days before the end there are 4 day columns, while a single coarser column
        // holds those days and is cut short at LastDay.
        const TimeColumns last = TimeColumns::Filling(Standard, TJulianDate::LastDay - 3, level);
        EXPECT_EQ(last.LastDay(), TJulianDate::LastDay);
        EXPECT_EQ(last.Count(), level == ZoomLevel::Day ? 4 : 1);
    }
}

TEST(TimeColumns, NarrowPaperGetsEveryDayAcrossItsWidth)
{
    for (const ZoomLevel level : {ZoomLevel::Day, ZoomLevel::Week, ZoomLevel::Month, ZoomLevel::Quarter}) {
        const TimeColumns screen = TimeColumns::Filling({1600, 9}, InMarch(15), level);
        const TimeColumns paper = screen.Spread({2000, 30});
        EXPECT_LE(paper.FirstDay(), screen.FirstDay());
        EXPECT_GE(paper.LastDay(), screen.LastDay());
        EXPECT_LE(paper.Width(), 2000);
        EXPECT_GT(paper.Width(), 1900);
    }
}

TEST_F(TimeLineView, StartsAtTheEarliestPhaseWhenThereIsNoCurrentDate)
{
    Open({Phase("Later", Date(1996, 5, 1), Date(1996, 6, 1)), Deadline("Earlier", Date(1995, 1, 1))});
    Show(ViewKind::Timeline);
    // A deadline does not count, and a phase that starts in May does not push the start beyond the
    // 15th. An earlier phase does count, also from a shared file.
    EXPECT_EQ(Container.GetRange()->Start, InMarch(15));

    Share("team.dlm", {Phase("Shared", Date(1995, 8, 9), InMarch(1))});
    Show(ViewKind::Timeline);
    EXPECT_EQ(Container.GetRange()->Start, Date(1995, 8, 9));
}

TEST_F(TimeLineView, TheRulerNamesAMonthOrYearWhereItChanges)
{
    ShowFrom(Date(1996, 1, 29), ZoomLevel{2}, 4 * DayWidth);
    const RecordingCanvas days = RectPainted(RectKind::Date);
    // Columns of two days start on January 29 and 31 and February 2 and 4. The month is named at
    // the first and third, where the tick also runs from the top of the ruler instead of starting
    // 16 lower.
    EXPECT_THAT(days.Strings(), ElementsAre("29", "31", "2", "4", "Jan", "Feb"));
    std::vector<int> tickTops;
    for (const auto& tick : days.Paths)
        tickTops.push_back(tick.Points.front().Y - Ruler().Top);
    EXPECT_THAT(tickTops, ElementsAre(0, 16, 0, 16));

    ShowFrom(Date(1996, 11, 20), ZoomLevel::Month, 3 * MonthWidth);
    EXPECT_THAT(RectPainted(RectKind::Date).Strings(), ElementsAre("Nov", "Dec", "Jan", "1996", "1997"));
    ShowFrom(Date(1996, 9, 20), ZoomLevel::Quarter, 3 * DayWidth);
    EXPECT_THAT(RectPainted(RectKind::Date).Strings(), ElementsAre("Q3", "Q4", "Q1", "1996", "1997"));
}

TEST_F(TimeLineView, AYearOnALoneFirstColumnIsWholeAndTheNextMakesWayForIt)
{
    const struct {
        ZoomLevel Level;
        int ColumnWidth;
        const char* FirstLabel;
    } cases[] = {{ZoomLevel::Month, MonthWidth, "Dec"}, {ZoomLevel::Quarter, DayWidth, "Q4"}};
    for (const auto& [level, width, firstLabel] : cases) {
        SCOPED_TRACE(firstLabel);
        ShowFrom(Date(1996, 12, 20), level);
        const RecordingCanvas ruler = RectPainted(RectKind::Date);
        const TRect first = ruler.Find("1996").Cell;
        const TRect second = ruler.Find("1997").Cell;
        EXPECT_EQ(first.Left, Ruler().Left + 1);
        EXPECT_GT(second.Left, first.Right) << "1997 runs into 1996";
        EXPECT_LT(second.Left, 5 * width) << "1997 strays from its columns";
        EXPECT_LT(ruler.Find(firstLabel).Cell.Right, width) << "The first label runs into the next";
        for (const RecordingCanvas::DrawnText& text : ruler.Texts)
            EXPECT_EQ(text.Clip, std::nullopt) << text.Text;
    }
}

TEST_F(TimeLineView, RowsCoverEveryDayOfTheColumnsAndGoByDateOrAssignee)
{
    // The columns are whole months, March 1 to May 31, although the start is March 15. Every 70
    // days from January 1 gives March 11, so Recurring has a row, sorted by its first date of
    // January 1. Over ends a day too soon, and Too late starts a day after. By assignee, a task
    // without one comes before the groups and has no heading.
    Open({{Deadline("Last day", Date(1996, 5, 31)), "Ann"},
          {Deadline("First day", InMarch(1)), "Bob"},
          {Phase("Spanning", Date(1995, 1, 1), Date(1997, 1, 1)), "Bob"},
          KeyEvent("Recurring", Date(1996, 1, 1), EveryDays(70)),
          {ActionItem("Ending", Date(1996, 2, 1), InMarch(1)), "Ann"},
          Deadline("Too late", Date(1996, 6, 1)),
          Phase("Over", Date(1996, 1, 1), Date(1996, 2, 29)),
          Event("Ordinary", InMarch(20)),
          Anniversary("Birthday", InMarch(20))});

    ShowFrom(InMarch(15), ZoomLevel::Month, 3 * MonthWidth);
    EXPECT_THAT(RowLabels(), ElementsAre("Spanning", "Recurring", "Ending", "First day", "Last day"));
    ShowFrom(InMarch(15), ZoomLevel::Month, 3 * MonthWidth, ViewKind::TimelineByAssignee);
    EXPECT_THAT(RowLabels(), ElementsAre("Recurring", "Ann", "Ending", "Last day", "Bob", "Spanning", "First day"));
}

TEST_F(TimeLineView, ABarRunsToTheEndOfItsLastDayAndItsLabelGoesWhereThereIsRoom)
{
    // Columns are 27 wide from March 1. April 16 is halfway through April, 27 + 13.5, cut to 40;
    // the end of May is 3 * 27 = 81. January 15, 1998 gives 594 + 27 * 15 / 31 = 607. The label
    // stands right of the bar, or left when the window ends too soon, or inside a bar that fills
    // the window. An end before the start gives a bar one pixel wide.
    const struct {
        DayNumber Start, End;
        int Left, Right;
        int TextFrom, TextTo;
    } cases[] = {
        {Date(1996, 4, 16), Date(1996, 5, 31), 40, 81, 83, 130},
        {Date(1995, 1, 1), Date(2000, 1, 1), 0, 630, 290, 340},
        {Date(1998, 1, 1), Date(1998, 1, 15), 594, 607, 550, 592},
        {Date(1996, 4, 1), InMarch(1), 27, 28, 30, 80},
    };
    for (const auto& [start, end, left, right, textFrom, textTo] : cases) {
        Open({Phase("Build", start, end)});
        ShowFrom(InMarch(1), ZoomLevel::Month);
        const RecordingCanvas row = RectPainted(RectKind::TaskRow);
        EXPECT_THAT(row.BoxesFilledWith(TColorSet::PaletteEntry(0)),
                    testing::ElementsAre(TRect{left, Ruler().Bottom, right, Ruler().Bottom + 20}));
        EXPECT_GE(row.Find("Build").Cell.Left, textFrom);
        EXPECT_LE(row.Find("Build").Cell.Right, textTo);
    }
}

TEST_F(TimeLineView, AnActionItemShowsHowMuchOfItsTimeHasPassed)
{
    // The figures hold for the 15th as today: from the 10th to the 30th, 5 of 20 days are 25%. A
    // goal before the start gives 0% while the start lies ahead and 100% once it is past.
    const struct {
        int Start, Goal;
        const char* Text;
    } cases[] = {{15, 15, "100%"}, {20, 30, "  0%"}, {2, 5, "100%"},
                 {10, 30, " 25%"}, {20, 10, "  0%"}, {12, 10, "100%"}};
    for (const auto& [start, goal, text] : cases) {
        Open({ActionItem("Write", InMarch(start), InMarch(goal))});
        ShowFrom(InMarch(1), ZoomLevel::Day);
        EXPECT_THAT(RectPainted(RectKind::TaskRow).Strings(), ElementsAre(text, "Write"));
    }
}

TEST_F(TimeLineView, EachOccurrenceHasAMarkAndNothingLeavesItsRow)
{
    Open({KeyEvent("Review", InMarch(1), EveryDays(17)), Deadline("Due", InMarch(1)),
          ActionItem("Write", Date(1996, 1, 1), Date(1997, 1, 1))});
    ShowFrom(InMarch(1), ZoomLevel::Day);

    std::vector<int> tips;
    for (const auto& path : RectPainted(RectKind::TaskRow, 2).Paths) {
        if (path.Fill)
            tips.push_back(path.Points.front().X);
    }
    // Marks on March 1 and 18 and April 4, columns 0, 17 and 34. The first would be centred on x =
    // 0 and is moved in to 4 to stay within the row.
    EXPECT_THAT(tips, ElementsAre(4, 17 * DayWidth, 34 * DayWidth));

    for (int row = 0; row < 3; ++row) {
        const TRect area = RectsOf(RectKind::TaskRow).at(row);
        for (const auto& path : RectPainted(RectKind::TaskRow, row).Paths) {
            // Unfilled lines are checked across only, by giving each point the row's top; filled
            // shapes must lie inside in both directions.
            for (const TPoint point : path.Points)
                EXPECT_TRUE(area.Contains(path.Fill ? point : TPoint{point.X, area.Top})) << point;
        }
    }
}

TEST_F(TimeLineView, OnlyAnotherWidthChangesTheLevelAndComingBackRestoresIt)
{
    const DateRange months = {Date(1997, 1, 1), Date(1998, 11, 1)};
    ShowFrom(months.Start, ZoomLevel::Month);
    const QSize size = Container.size();
    Container.RefreshViews();
    EXPECT_EQ(Container.TimelineZoom, ZoomLevel::Month);
    EXPECT_EQ(Container.GetRange(), months);

    // In 400 pixels 14 months fit, not the 23 of the range, so the view goes to quarters. At 30
    // nothing is laid out, yet the level and range from before come back with the width.
    Container.resize(400, size.height());
    EXPECT_EQ(Container.TimelineZoom, ZoomLevel::Quarter);
    Container.resize(30, size.height());
    EXPECT_EQ(Container.View()->GetRects().Count(), 0);
    Container.resize(size);
    EXPECT_EQ(Container.TimelineZoom, ZoomLevel::Month);
    EXPECT_EQ(Container.GetRange(), months);
}

// Quarters begin before the range does. Months that come back in a wider window begin with its own month again, also
// after the range of the quarters was chosen, as the End pop-up does when Esc closes it.
TEST_F(TimeLineView, FinerColumnsInAWiderWindowBeginWithTheMonthOfTheFirstDay)
{
    ShowFrom(Date(1996, 12, 30), ZoomLevel::Month);
    const QSize size = Container.size();
    Container.RefreshViews();
    Container.resize(300, size.height());
    ASSERT_EQ(Container.TimelineZoom, ZoomLevel::Quarter);
    EXPECT_EQ(RectPainted(RectKind::Date).Strings().front(), "Q4");
    Container.ChangeRange(NoDate, Container.GetRange()->End);
    EXPECT_EQ(RectPainted(RectKind::Date).Strings().front(), "Q4");

    // Going by the quarter's first day would start the months with Oct.
    for (const int width : {1600, 1000}) {
        SCOPED_TRACE(width);
        Container.resize(width, size.height());
        ASSERT_EQ(Container.TimelineZoom, ZoomLevel::Month);
        EXPECT_EQ(RectPainted(RectKind::Date).Strings().front(), "Dec");
        EXPECT_EQ(Container.GetRange()->Start, Date(1996, 12, 30));
    }
}

// As the End pop-up does when Esc closes it.
TEST_F(TimeLineView, ChoosingTheEndThatItShowsLeavesItsColumnsAsTheyAre)
{
    for (const int width : {630, 1134, 1600}) {
        SCOPED_TRACE(width);
        Show(ViewKind::Timeline, {width, 480});
        Container.TimelineZoom = ZoomLevel::Month;
        Container.SetView(ViewKind::Timeline);
        const std::optional<DateRange> range = Container.GetRange();
        const std::vector<std::string> labels = RectPainted(RectKind::Date).Strings();

        Container.ChangeRange(NoDate, range->End);
        Click(OnRuler(1));
        EXPECT_EQ(Container.TimelineZoom, ZoomLevel::Month);
        EXPECT_EQ(Container.GetRange(), range);
        EXPECT_EQ(RectPainted(RectKind::Date).Strings(), labels);
    }
}

TEST_F(TimeLineView, EveryLabelOfTheRulerTakesTheSameFont)
{
    ShowFrom(Date(1996, 1, 1), ZoomLevel::Month, 12 * MonthWidth);
    const RecordingCanvas ruler = RectPainted(RectKind::Date);
    const Font& january = ruler.Find("Jan").Face;
    for (const RecordingCanvas::DrawnText& text : ruler.Texts) {
        if (text.Text != "1996") {
            EXPECT_EQ(text.Face.Height(), january.Height()) << text.Text;
        }
    }
}

TEST_F(TimeLineView, ItsColumnsEndOnTheLastAllowedDay)
{
    ASSERT_EQ(Container.LastAllowed - 400, Date(2005, 2, 7));
    // The 401 days from February 7, 2005 to March 14, 2006 take 58 weeks, or touch 14 months or 5
    // quarters, far fewer columns than 1600 pixels hold.
    const struct {
        ZoomLevel Level;
        size_t Columns;
    } cases[] = {{ZoomLevel::Week, 58}, {ZoomLevel::Month, 14}, {ZoomLevel::Quarter, 5}};
    for (const auto& [level, columns] : cases) {
        ShowFrom(Container.LastAllowed - 400, level, 1600);
        EXPECT_EQ(Container.GetRange()->Start, Container.LastAllowed - 400);
        EXPECT_LE(Container.GetRange()->End, Container.LastAllowed);
        EXPECT_EQ(RectPainted(RectKind::Date).Paths.size(), columns) << "A tick for each column";
    }
}

TEST_F(TimeLineView, NextAndPreviousAlwaysMove)
{
    // Thirty days from March 1 end on March 30, so Next starts on the 31st. Previous starts on
    // February 1, 29 days back, which keeps March 1 in view. With one month column a step of a day
    // would stay in March, so the view goes on to April 1 or back to February 29.
    const struct {
        ZoomLevel Level;
        int Width;
        DayNumber Start, Next, Previous;
    } cases[] = {
        {ZoomLevel::Day, 30 * DayWidth, InMarch(1), InMarch(31), Date(1996, 2, 1)},
        {ZoomLevel::Day, DayWidth, InMarch(2), InMarch(3), InMarch(1)},
        {ZoomLevel::Month, MonthWidth, InMarch(15), Date(1996, 4, 1), Date(1996, 2, 29)},
        {ZoomLevel::Month, 2 * MonthWidth, InMarch(31), Date(1996, 4, 2), Date(1996, 2, 29)},
    };
    for (const auto& [level, width, start, next, previous] : cases) {
        ShowFrom(start, level, width).ShowNext();
        EXPECT_EQ(Container.GetRange()->Start, next);
        ShowFrom(start, level, width).ShowPrevious();
        EXPECT_EQ(Container.GetRange()->Start, previous);
    }

    ShowFrom(Container.LastAllowed, ZoomLevel::Day).ShowNext();
    // Nine days are less than a full step, so the first Previous goes to FirstAllowed without a
    // beep; the second finds no room.
    ShowFrom(Container.FirstAllowed + 9, ZoomLevel::Day).ShowPrevious();
    Container.View()->ShowPrevious();
    EXPECT_EQ(Container.GetRange()->Start, Container.FirstAllowed);
    EXPECT_EQ(User.Beeps, 2);
}

TEST_F(TimeLineView, ADraggedRangeIsHighlightedAndGivesNewTasksTheirDates)
{
    ShowFrom(InMarch(1), ZoomLevel::Day);
    // Columns count from 0 and days from 1, so columns 2 to 4 are March 3 to 5. The turn at column
    // 9 leaves no trace, and a drag past the left edge ends at column 0.
    const struct {
        std::vector<TPoint> Path;
        int From, To;
    } cases[] = {
        {{OnRuler(2), OnRuler(9), OnRuler(4)}, 3, 5},
        {{OnRuler(4), OnRuler(2)}, 3, 5},
        {{OnRuler(4), OnRuler(-3)}, 1, 5},
    };
    for (const auto& [path, from, to] : cases) {
        Drag(path);
        const TRect lit = Painted().BoxesFilledWith(Prefs.GetHighlight()).at(0);
        EXPECT_EQ(lit, (TRect{(from - 1) * DayWidth + 1, Ruler().Top + 20, to * DayWidth - 1, Ruler().Bottom - 2}));
        Choose("Add Phase...");
        EXPECT_EQ(Host.Edits.back(),
                  (TaskTemplate{.Kind = TaskKind::Phase, .StartDate = InMarch(from), .EndDate = InMarch(to)}));
    }
    Choose("Add Deadline...");
    EXPECT_EQ(Host.Edits.back(), (TaskTemplate{.Kind = TaskKind::Deadline, .StartDate = InMarch(5)}));

    // The right button keeps the range that it falls in, and elsewhere takes the column under it.
    Click(OnRuler(2), Qt::RightButton);
    ChooseFromMenu("Add Phase...");
    EXPECT_EQ(Host.Edits.back(),
              (TaskTemplate{.Kind = TaskKind::Phase, .StartDate = InMarch(1), .EndDate = InMarch(5)}));
    Click(OnRuler(9), Qt::RightButton);
    ChooseFromMenu("Add Phase...");
    EXPECT_EQ(Host.Edits.back(),
              (TaskTemplate{.Kind = TaskKind::Phase, .StartDate = InMarch(10), .EndDate = InMarch(10)}));

    ChooseAfterLayout("Zoom In");
    EXPECT_THAT(Painted().BoxesFilledWith(Prefs.GetHighlight()), IsEmpty());
    EXPECT_EQ(Container.GetRange(), (DateRange{InMarch(1), Date(1996, 4, 4)}));
}

TEST_F(TimeLineView, ZoomsInOnWholeColumnsAndOutByWeeksMonthsAndQuarters)
{
    ShowFrom(InMarch(1), ZoomLevel::Week, 30 * DayWidth);
    // Three weeks, from 27 * 7 = 189 to 30 * 7 - 1 = 209 days after March 1: the last column
    // counts to its seventh day.
    Drag({OnRuler(27), OnRuler(29)});
    Choose("Zoom In");
    EXPECT_EQ(Container.TimelineZoom, ZoomLevel::Day);
    EXPECT_EQ(Container.GetRange(), (DateRange{InMarch(1) + 27 * 7, InMarch(1) + 30 * 7 - 1}));

    for (const ZoomLevel level : {ZoomLevel::Week, ZoomLevel::Month, ZoomLevel::Quarter, ZoomLevel::Quarter}) {
        Click(OnRuler(0));
        Choose("Zoom Out");
        EXPECT_EQ(Container.TimelineZoom, level);
    }
}

TEST_F(TimeLineView, ARowOffersItsTaskEvenAfterALayoutUnderTheMenu)
{
    Open({Phase("Build", InMarch(4), InMarch(20))});
    ShowFrom(InMarch(1), ZoomLevel::Month);
    const TPoint row = CenterOf(RectsOf(RectKind::TaskRow).at(0));

    DoubleClick(row);
    ChooseAfterLayout("Add Action Item...");
    // No task lies here, so this adds no edit to the list.
    DoubleClick({300, 400});
    EXPECT_THAT(
        Host.Edits,
        ElementsAre(TaskTemplate{.Kind = TaskKind::Phase, .Mode = EditMode::GivenRecord, .Id = 1},
                    TaskTemplate{.Kind = TaskKind::ActionItem, .StartDate = InMarch(4), .EndDate = InMarch(20)}));

    Click(row);
    ChooseAfterLayout("Zoom Phase");
    EXPECT_EQ(Container.GetRange(), (DateRange{InMarch(4), InMarch(20)}));
}

TEST_F(TimeLineView, TheKeysReachOnlyWhatIsDrawnSelected)
{
    Open({{Deadline("Ann's first", InMarch(2)), "Ann"},
          {Deadline("Ann's second", InMarch(3)), "Ann"},
          {Deadline("Bob's", InMarch(4)), "Bob"}});
    ShowFrom(InMarch(1), ZoomLevel::Day, Standard.Width, ViewKind::TimelineByAssignee);
    ASSERT_THAT(RowLabels(), ElementsAre("Ann", "Ann's first", "Ann's second", "Bob", "Bob's"));
    // Also checks that the selected rect is marked as selected and that the status line has text.
    // Gives an empty string when the selection is no task.
    const auto selectedTask = [&] {
        const TCalRectBase* selected = Container.View()->GetSelected();
        EXPECT_TRUE(selected && selected->IsSelected);
        EXPECT_FALSE(Host.Status.empty());
        const TVitalTaskInfo* task = Container.FindTask(Container.SelectedTask());
        return task ? task->Description : "";
    };

    Click(CenterOf(RectsOf(RectKind::TaskRow).at(1)));
    // Above the first task are a heading, which takes no selection, and a ruler without a range,
    // so Up stays.
    Press(Qt::Key_Up);
    EXPECT_EQ(selectedTask(), "Ann's first");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(selectedTask(), "Bob's");
    Press(Qt::Key_Up);
    EXPECT_EQ(selectedTask(), "Ann's second");
    Press(Qt::Key_Return);
    ChooseFromMenu("Edit...");
    EXPECT_EQ(Host.Edits.back().Id, 2);

    // A range dragged on the ruler makes it a place for the keys, lit whole while they are on it.
    Drag({OnRuler(2), OnRuler(4)});
    Click(CenterOf(RectsOf(RectKind::TaskRow).at(1)));
    Press(Qt::Key_Up);
    ASSERT_EQ(Container.View()->GetSelected()->Kind(), RectKind::Date);
    EXPECT_TRUE(Container.View()->GetSelected()->IsSelected);
    EXPECT_EQ(Container.CurrentDate(), InMarch(3));
    // Columns 2 to 4 reach from 36 to 90. Selected, they are lit over the ruler's full height,
    // where a drag alone lights a strip inset by a pixel at each side.
    EXPECT_THAT(Painted().BoxesFilledWith(Prefs.GetHighlight()),
                ElementsAre(TRect{2 * DayWidth, Ruler().Top, 5 * DayWidth, Ruler().Bottom}));
    Press(Qt::Key_Return);
    ChooseFromMenu("Add Phase...");
    EXPECT_EQ(Host.Edits.back(),
              (TaskTemplate{.Kind = TaskKind::Phase, .StartDate = InMarch(3), .EndDate = InMarch(5)}));
}
