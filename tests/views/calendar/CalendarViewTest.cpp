/*
 * Checks the monthly and weekly views by laying them out at known sizes and comparing cells,
 * ranges, texts and colours. The fixture's helpers read the current view, so a test must set one
 * before it uses them, and must call Show or RefreshViews after it changes tasks or preferences.
 * The dates matter: 1 March 1996 is a Friday and weeks begin on Sunday, which fixes the column and
 * row of the days named here.
 */
#include "tests/support/views/ViewTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

namespace {

DayNumber InMarch(int day)
{
    return Date(1996, 3, day);
}

class CalendarView : public ViewTest {
protected:
    // Goes by date alone and takes the first rect that carries it, whatever its kind. A day that
    // is not laid out gives a default rect, not a failure.
    TRect CellOf(DayNumber day) const
    {
        for (const auto& rect : Container.View()->GetRects()) {
            if (rect->Date() == day)
                return *rect;
        }
        return {};
    }

    // A text belongs to the day whose cell holds the middle of its full, unclipped cell. The name
    // on a phase bar counts too if its middle falls there.
    std::vector<std::string> TextsOn(DayNumber day) const
    {
        std::vector<std::string> texts;
        for (const auto& text : Painted().Texts) {
            if (CellOf(day).Contains(CenterOf(text.Cell)))
                texts.push_back(text.Text);
        }
        return texts;
    }

    size_t RowCount() const
    {
        std::set<int> tops;
        for (const TRect& cell : RectsOf(RectKind::Date))
            tops.insert(cell.Top);
        return tops.size();
    }
};

} // namespace

TEST_F(CalendarView, AMonthHasARowForEachWeekThatItTouches)
{
    // June 1996 begins on a Saturday: 6 blank days and 30 dates make 36, one more than five rows
    // hold. Without weekends the 1st and 2nd drop out, and the 20 weekdays from the 3rd to the
    // 28th fill four rows. February 1998 runs from a Sunday to a Saturday.
    const struct {
        DayNumber In;
        bool Weekends;
        size_t Rows;
        size_t Cells;
    } cases[] = {
        {Date(1996, 5, 9), true, 5, 31},
        {Date(1996, 6, 9), true, 6, 30},
        {Date(1998, 2, 9), true, 4, 28},
        {Date(1996, 6, 9), false, 4, 20},
    };
    for (const auto& [in, weekends, rows, cells] : cases) {
        Prefs.Weekends = weekends;
        Container.SetCurrentDate(in);
        Show(ViewKind::Monthly);
        EXPECT_EQ(RowCount(), rows);
        EXPECT_THAT(RectsOf(RectKind::Date), SizeIs(cells));
    }
}

TEST_F(CalendarView, CellsShareTheirBordersUnderTheTitleAndTheWeekdays)
{
    Show(ViewKind::Monthly, {720, 658});

    const RecordingCanvas canvas = Painted();
    EXPECT_EQ(canvas.Find("Calendar for March, 1996").Face.Height(), 24);
    EXPECT_NEAR(CenterOf(canvas.Find("Sunday").Cell).X, 60, 1);
    // Cells are 100 wide and high but stand 99 apart, hence the shared pixel. Friday is five
    // columns after Sunday, at 10 + 5 * 99 = 505, and the second row starts at 48 + 99 = 147.
    EXPECT_EQ(CellOf(InMarch(1)), (TRect{505, 48, 605, 148}));
    EXPECT_EQ(CellOf(InMarch(3)), (TRect{10, 147, 110, 247}));

    Prefs.Title(TitleSet::Monthly, TitleLine::Title).clear();
    Container.RefreshViews();
    EXPECT_EQ(CellOf(InMarch(1)).Top, 20);
}

TEST_F(CalendarView, AWeekIsOneRowOrTwoColumns)
{
    // Seven days in two columns take four rows, and five days take three. With weekends off,
    // Saturday the 16th shows the weekdays before it but Sunday the 17th those after it, because
    // the week begins on Sunday.
    const struct {
        bool Horizontal;
        bool Weekends;
        int On;
        size_t Rows;
        DateRange Range;
    } cases[] = {
        {true, true, 15, 1, {InMarch(10), InMarch(16)}},
        {false, true, 15, 4, {InMarch(10), InMarch(16)}},
        {false, false, 16, 3, {InMarch(11), InMarch(15)}},
        {true, false, 17, 1, {InMarch(18), InMarch(22)}},
    };
    for (const auto& [horizontal, weekends, on, rows, range] : cases) {
        Prefs.Horizontal = horizontal;
        Prefs.Weekends = weekends;
        Container.SetCurrentDate(InMarch(on));
        TCView& view = Show(ViewKind::Weekly);
        EXPECT_EQ(RowCount(), rows);
        EXPECT_EQ(Container.GetRange(), range);

        view.ShowNext();
        EXPECT_EQ(Container.GetRange()->Start, range.Start + 7);
        view.ShowPrevious();
        EXPECT_EQ(Container.GetRange(), range);
    }
}

TEST_F(CalendarView, AChosenRangeIsCutToSevenRowsAndMovesStopAtTheLimits)
{
    TCView& view = Show(ViewKind::Monthly);
    Container.ChangeRange(NoDate, InMarch(1) + 100);
    // NoDate keeps the start here. From Friday 1 March the first row ends on the 2nd, and six more
    // weeks lead to 13 April.
    EXPECT_EQ(Container.GetRange(), (DateRange{InMarch(1), Date(1996, 4, 13)}));
    Container.ChangeRange(Date(1996, 6, 10), NoDate);
    // The old end, 13 April, lies before the new start, so the range runs to the end of the
    // start's month.
    EXPECT_EQ(Container.GetRange(), (DateRange{Date(1996, 6, 10), Date(1996, 6, 30)}));

    // March 2006 is the last month allowed, so the first move beeps. From January 1927 there is
    // still one step back, to a December that holds a single day; the step after that beeps.
    view.ShowDate(TJulianDate(3, 1, 2006));
    view.ShowNext();
    view.ShowDate(TJulianDate(1, 20, 1927));
    view.ShowPrevious();
    EXPECT_EQ(User.Beeps, 1);
    EXPECT_EQ(Container.GetRange(), (DateRange{TJulianDate::FirstDay, TJulianDate::FirstDay}));
    view.ShowPrevious();
    EXPECT_EQ(User.Beeps, 2);
}

TEST_F(CalendarView, OnlyTheDaysThatADateCanHoldAreLaidOutOrChosen)
{
    // Ten years from today lie beyond them.
    Now.Set({2100, 1, 1, 9});
    // A second container, because the limits are worked out when it is built, and the fixture's
    // was built in 1996.
    TCalendarContainer container(Host);
    EXPECT_EQ(container.FirstAllowed, TJulianDate::FirstDay);
    EXPECT_EQ(container.LastAllowed, TJulianDate::LastDay);
    ShowAndActivate(container);
    container.resize(720, 658);

    // The last day is 5 June 2106, a Saturday, so the month is cut short but the week is whole.
    // The first is 31 December 1926, a Friday, which leaves two days of its week and one of its
    // month.
    const struct {
        ViewKind Kind;
        DayNumber On;
        std::vector<DayNumber> Days;
        const char* Title;
    } cases[] = {
        {ViewKind::Monthly, Date(2106, 6, 3), {Date(2106, 6, 1), Date(2106, 6, 5)}, "Calendar for June, 2106"},
        {ViewKind::Weekly, Date(2106, 6, 3), {Date(2106, 5, 30), Date(2106, 6, 5)}, "Week of 30 May"},
        {ViewKind::Weekly, Date(1927, 1, 1), {TJulianDate::FirstDay, Date(1927, 1, 1)}, "Week of 31 December"},
        {ViewKind::Monthly,
         Date(1926, 12, 31),
         {TJulianDate::FirstDay, TJulianDate::FirstDay},
         "Calendar for December, 1926"},
    };
    for (const auto& [kind, on, days, title] : cases) {
        SCOPED_TRACE(TJulianDate(on).FormatLong());
        container.SetCurrentDate(on);
        container.SetView(kind);
        TCView& view = *container.View();
        EXPECT_EQ(container.GetRange(), (DateRange{days.front(), days.back()}));
        std::vector<DayNumber> cells;
        for (const auto& rect : view.GetRects()) {
            if (rect->Kind() == RectKind::Date)
                cells.push_back(rect->Date());
        }
        EXPECT_EQ(cells.front(), days.front());
        EXPECT_EQ(cells.back(), days.back());
        // With both ends right, the count shows that no day between them is missing.
        EXPECT_EQ(cells.size(), static_cast<size_t>(days.back() - days.front() + 1));
        EXPECT_THAT(Painted(&view).Strings(), Contains(title));

        const int beeps = User.Beeps;
        on > Date(2000, 1, 1) ? view.ShowNext() : view.ShowPrevious();
        EXPECT_EQ(User.Beeps, beeps + 1);
    }

    container.ChangeRange(Date(2106, 5, 20), NoDate);
    container.ChangeRange(NoDate, Date(2106, 7, 31));
    // The cut comes from the last day, not from the limit of seven rows: 20 May to 5 June takes
    // just three.
    EXPECT_EQ(container.GetRange(), (DateRange{Date(2106, 5, 20), TJulianDate::LastDay}));
    container.ChangeRange(Date(1926, 12, 1), NoDate);
    EXPECT_EQ(container.GetRange()->Start, TJulianDate::FirstDay);
}

// Neighbouring cells share their border pixel, where a bar that begins the next day has its first.
TEST_F(CalendarView, ADayShowsTheWholeLinesOfItsEntriesThatFitAboveItsOwnBars)
{
    const std::string meeting = "Meeting of the whole committee on the budget for next year";
    const Font& entry = Container.Fonts()[FontRole::Entry];
    for (const TSize window : {TSize{640, 600}, TSize{1024, 600}, TSize{1600, 1200}}) {
        for (int over = 0; over <= 3; ++over) {
            SCOPED_TRACE(testing::Message() << window.Width << " x " << window.Height << ", bars over it " << over);
            // The three "Next" bars begin on the 9th and must cost the 8th no room, whereas each
            // "Over" bar covers it.
            std::vector<AssignedTask> tasks(3, Phase("Next", InMarch(9), InMarch(12)));
            for (int phase = 0; phase < over; ++phase)
                tasks.push_back(Phase("Over", InMarch(7), InMarch(8)));
            tasks.push_back(Event(meeting, InMarch(8), 900));
            Open(tasks);
            Prefs.WordWrap = true;
            Show(ViewKind::Monthly, window);

            const TRect cell = CellOf(InMarch(8));
            int foot = cell.Bottom;
            for (const TRect& bar : RectsOf(RectKind::PhaseBar)) {
                // A bar from the next day starts at cell.Right - 1, so it does not count. Heights
                // are not compared, which works because "Next" goes on in the row below under
                // Sunday to Tuesday, clear of this Friday's column.
                if (bar.Left < cell.Right - 1 && bar.Right > cell.Left + 1)
                    foot = std::min(foot, bar.Top);
            }
            const RecordingCanvas canvas = Painted();
            int lines = 0;
            for (const RecordingCanvas::DrawnText& text : canvas.Texts) {
                // A wrapped entry is drawn as several texts, so its lines are known by being
                // pieces of the whole.
                if (!cell.Contains(CenterOf(text.Cell)) || ("09:00a " + meeting).find(text.Text) == std::string::npos)
                    continue;
                ++lines;
                EXPECT_LE(text.Cell.Bottom, foot) << text.Text;
                EXPECT_TRUE(!text.Clip || (text.Clip->Top <= text.Cell.Top && text.Clip->Bottom >= text.Cell.Bottom))
                    << text.Text;
            }
            const int roomBelowNumber = foot - canvas.Find("8").Cell.Bottom;
            // An entry is demanded only where one line fits with its margins; a low cell under
            // several bars may show none.
            if (roomBelowNumber >= entry.Height() + 2 * Container.Fonts().Scaled(2)) {
                EXPECT_GT(lines, 0);
            }
        }
    }
}

TEST_F(CalendarView, ADayListsOneAnniversaryThenEventsByTimeThenDeadlines)
{
    const DayNumber day = InMarch(15);
    TaskRecord weekly = Event("Weekly", day - 7, 900);
    weekly.Recurrence = EveryDays(7);
    // No time counts as midnight, so the earlier start date comes first.
    TaskRecord midnight = Event("Midnight", day - 7, 0);
    midnight.Recurrence = EveryDays(7);
    TaskRecord key = Event("Key", day, 1400);
    // The number in the flags is the palette entry that the key event is written in.
    key.Flags = TaskFlag::KeyEvent | 21;
    // At nine o'clock the earlier start date goes first and then the task added later, hence
    // Weekly, Second, First. Of the two anniversaries the older is shown, and the action item does
    // not appear at all.
    Open({Deadline("Due", day), key, Event("First", day, 900), Event("Second", day, 900), weekly, Event("R&D", day),
          Anniversary("Old", Date(1980, 3, 15)), Anniversary("Young", Date(1990, 3, 15)), ActionItem("Act", day, day),
          midnight});
    Show(ViewKind::Monthly, {900, 900});

    EXPECT_THAT(TextsOn(day), ElementsAre("15", "Old", "00:00a Midnight", "R&D", "09:00a Weekly", "09:00a Second",
                                          "09:00a First", "02:00p Key", "Due"));
    EXPECT_EQ(Painted().Find("02:00p Key").Ink, TColorSet::PaletteEntry(21));
    Prefs.Colors = {7, 8, 39, 31, 39, 31, 39};
    Container.RefreshViews();
    const Color shade = Painted().Find("02:00p Key").Ink;
    EXPECT_NE(shade, TColorSet::PaletteEntry(21)) << "Dark blue cannot be read on black";
    EXPECT_GT(shade.Blue, shade.Red) << "A key event keeps its own hue";
    EXPECT_EQ(Painted().Find("R&D").Ink, TColorSet::PaletteEntry(39));
    Prefs.Colors = {3, 10, 7, 31, 39, 26, 7};
    Container.RefreshViews();
    EXPECT_EQ(Painted().Find("Sunday").Ink, Black) << "Light grey cannot be read on yellow";
    Prefs.Colors = TViewPrefs().Colors;

    Prefs.ShowEvents = false;
    Container.RefreshViews();
    // The key event goes with the other events; anniversaries and deadlines stay.
    EXPECT_THAT(TextsOn(day), ElementsAre("15", "Old", "Due"));
}

TEST_F(CalendarView, AWeekShowsEndTimesAndAssigneesWithoutOverlap)
{
    const DayNumber day = InMarch(15);
    Open({{Event("Staff", day, 900, 1030), "Ann"}, Event("Lunch", day, 1200)});

    Prefs.Horizontal = true;
    Show(ViewKind::Weekly, {900, 480});
    EXPECT_THAT(TextsOn(day), ElementsAre("15", "09:00a - Staff", "10:30a", "Ann", "12:00p   Lunch"));

    Prefs.Horizontal = false;
    Show(ViewKind::Weekly, {250, 480});
    const RecordingCanvas canvas = Painted();
    // At this width the times and Ann share a line, Staff goes below them, and Lunch must begin
    // where Staff ends.
    EXPECT_EQ(canvas.Find("Ann").Cell.Top, canvas.Find("09:00a - 10:30a").Cell.Top);
    EXPECT_EQ(canvas.Find("12:00p   Lunch").Cell.Top, canvas.Find("Staff").Cell.Bottom);
}

TEST_F(CalendarView, PhasesStackUpwardUntilTheyReachTheDayNumbers)
{
    std::vector<AssignedTask> phases(5, Phase("Short", InMarch(5), InMarch(6)));
    phases[0] = Phase("Long", Date(1996, 2, 20), InMarch(5));
    Open(phases);
    Show(ViewKind::Monthly, {720, 658});

    // Long takes the bottom place in both rows that it crosses. Bars stand 21 apart, so two of the
    // four Short ones fit above it; a third would span 164 to 184, too near the cell's top at 147
    // to leave the day number clear.
    EXPECT_THAT(RectsOf(RectKind::PhaseBar), ElementsAre(TRect{505, 128, 703, 148}, TRect{10, 227, 307, 247},
                                                         TRect{208, 206, 406, 226}, TRect{208, 185, 406, 205}));

    Open({Phase("Weekend", InMarch(9), InMarch(10)), Phase("Across", InMarch(15), InMarch(18))});
    Prefs.Weekends = false;
    Container.RefreshViews();
    EXPECT_THAT(Painted().Strings(), Not(Contains("Weekend")));
    // Friday to Monday crosses the end of a row, so the phase has a bar, with its name, in each of
    // two rows.
    EXPECT_THAT(Painted().Strings(), Contains("Across").Times(2));
    EXPECT_EQ(Painted().Find("Across").Ink, White) << "Black cannot be read on the dark red that a phase starts with";
}

TEST_F(CalendarView, EntriesAreDrawnWholeAboveThePhaseBarsOrNotAtAll)
{
    std::vector<AssignedTask> tasks = {Phase("Low", InMarch(4), InMarch(6)), Phase("High", InMarch(5), InMarch(7))};
    for (const DayNumber day : {InMarch(5), InMarch(8)}) {
        for (const char* name : {"One", "Two", "Three", "Four", "Five", "Six", "Seven"})
            tasks.push_back(Event(name, day, 900));
    }
    Open(tasks);
    Prefs.WordWrap = false;
    Show(ViewKind::Monthly, {720, 658});

    int barsTop = CellOf(InMarch(5)).Bottom;
    // Both phases lie in one week and cover the 5th, so the highest bar in the view is also the
    // highest over that day.
    for (const TRect& bar : RectsOf(RectKind::PhaseBar))
        barsTop = std::min(barsTop, bar.Top);
    const struct {
        DayNumber Day;
        int Foot;
    } cases[] = {{InMarch(5), barsTop}, {InMarch(8), CellOf(InMarch(8)).Bottom}};
    for (const auto& [day, foot] : cases) {
        SCOPED_TRACE(TJulianDate(day).GetDay());
        int entries = 0;
        for (const RecordingCanvas::DrawnText& text : Painted().Texts) {
            if (!CellOf(day).Contains(CenterOf(text.Cell)) || text.Text.find("09:00a") != 0)
                continue;
            ++entries;
            EXPECT_EQ(text.Clip, std::nullopt) << text.Text;
            EXPECT_LE(text.Cell.Bottom, foot) << text.Text;
        }
        EXPECT_GT(entries, 0);
        EXPECT_LT(entries, 7);
    }
}

TEST_F(CalendarView, ClicksAndArrowsSelectADayAndItsMenuAddsTasksOnIt)
{
    Open({Phase("Over", InMarch(12), InMarch(12))});
    Show(ViewKind::Monthly);
    Press(Qt::Key_Right);
    // With no day selected, an arrow has nothing to move from.
    EXPECT_EQ(Container.CurrentDate(), NoDate);

    Click(CenterOf(RectsOf(RectKind::PhaseBar).front()));
    // 12 March is day 31 + 29 + 12 = 72 of a leap year, with 366 - 72 = 294 to come.
    EXPECT_EQ(Host.Status, "D: 72/294 W: 11  Tuesday");
    // A week down to the 19th, then a day back to the 18th. The click that follows lands on the
    // title and must leave that day selected.
    Press(Qt::Key_Down);
    Press(Qt::Key_Left);
    Click({320, 10});
    EXPECT_THAT(Painted().BoxesFilledWith(Prefs.GetHighlight()), ElementsAre(CellOf(InMarch(18))));

    Choose("Add Deadline...");
    Press(Qt::Key_Return);
    ChooseFromMenu("Add Action Item...");
    EXPECT_THAT(
        Host.Edits,
        ElementsAre(TaskTemplate{.Kind = TaskKind::Deadline, .StartDate = InMarch(18)},
                    TaskTemplate{.Kind = TaskKind::ActionItem, .StartDate = InMarch(18), .EndDate = InMarch(18)}));
}

TEST_F(CalendarView, TheBalloonStaysInTheWindowClearOfTheDayUntilTheNextLayout)
{
    constexpr Color yellow = {255, 255, 0};
    Container.BalloonsOn = true;
    const TCView& view = Show(ViewKind::Monthly);

    // These days lie in the first row, at the left edge, at the right edge and in the last row,
    // where the balloon has least room.
    for (const int day : {1, 10, 16, 31}) {
        Click(CenterOf(CellOf(InMarch(day))));
        const RecordingCanvas canvas = Painted();
        // The balloon is painted over everything else, so its outline is the last path and its
        // words are the last text.
        ASSERT_EQ(canvas.Paths.back().Fill, yellow);
        for (const TPoint point : canvas.Paths.back().Points) {
            EXPECT_TRUE(view.ClientRect().Contains(point)) << day << point;
            EXPECT_FALSE(CellOf(InMarch(day)).Inset(1, 1).Contains(point)) << day << point;
        }
        EXPECT_THAT(canvas.Texts.back().Text, testing::EndsWith("day."));
        EXPECT_EQ(canvas.Texts.back().Clip, std::nullopt);
    }
    Container.RefreshViews();
    // What is left is the focus frame.
    for (const RecordingCanvas::DrawnPath& path : Painted().Paths)
        EXPECT_NE(path.Fill, yellow);
}
