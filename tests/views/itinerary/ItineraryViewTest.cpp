/*
 * Checks the one-day itinerary: the agenda rows, the phases stacked above the time grid, the grid
 * itself, its layout on paper and in tiny windows, and the steps from day to day. Tests build
 * records relative to Day, which is today, open them and show the view, then compare painted texts
 * and rectangles or the edits that clicks produce. Some move the day shown away from today,
 * because the view uses both dates.
 */
#include "tests/support/views/ViewTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* TaskHeader = "Start|Stop|Assigned|Description";

// Replaces the flags as a whole, so whatever the inner builder had set is lost.
TaskRecord With(uint32_t flags, TaskRecord task)
{
    task.Flags = flags;
    return task;
}

// The notes have two lines, so a row that prints them is three lines high and one that leaves them
// out stays at one.
TaskRecord Noticed(int16_t days, TaskRecord task)
{
    task.PriorNotice = days;
    task.Notes = "Line one\r\nLine two";
    return task;
}

class ItineraryView : public ViewTest {
protected:
    // More phases, assignees and events at one time than any page has room for.
    void OpenCrowdedDay()
    {
        std::vector<AssignedTask> tasks;
        for (int i = 0; i < 200; ++i) {
            tasks.emplace_back(Event("Event " + std::to_string(i), Day, 900), "Person " + std::to_string(i));
            tasks.emplace_back(Phase("Phase", Day, Day));
        }
        Open(tasks);
    }

    const DayNumber Day = Today();
};

} // namespace

TEST_F(ItineraryView, TheAgendaListsTheDayThenWhatLiesAheadThenOpenActions)
{
    Open({Deadline("Report", Day),
          {With(TaskFlag::Alarm, Event("Staff", Day, 905, 1000)), "Ann"},
          With(TaskFlag::KeyEvent, Event("Launch", Day)),
          Noticed(5, Event("Lunch", Day, 1300)),
          With(1, Anniversary("Wed", Date(1980, 3, 15))),
          Noticed(3, Deadline("Tax", Day + 3)),
          {Noticed(3, Phase("Move", Day + 2, Day + 9)), "Bob"},
          Noticed(3, Event("Too far", Day + 4)),
          ActionItem("Open", Day - 2, Day + 2),
          ActionItem("Not begun", Day + 1, Day + 2),
          ActionItem("Done", Day - 2, Day + 2, TaskFlag::Completed)});
    Show(ViewKind::Itinerary);

    // Tax is three days off with three days' notice and is listed, while Too far is four days off
    // with the same notice and is not. Among the action items, Not begun starts tomorrow and Done
    // is completed, which leaves Open.
    EXPECT_THAT(TextsOf(RectKind::TaskRow),
                ElementsAre(TaskHeader, "Wedding Anniversary|Wed", "Key Event|Launch", "! 09:05a|10:00a|Ann|Staff",
                            "01:00p|Lunch|Line one|Line two", "Deadline|Report",
                            "Advance Planning|Remaining|Assigned|Description", "2 day(s)|Bob|Move", "3 day(s)|Tax",
                            "Action Item Summary|Pri|Req %|Status|Description", "A| 50%|On schedule|Open"));
    const std::vector<TRect> rows = RectsOf(RectKind::TaskRow);
    // Lunch with its notes takes three lines of 16 pixels, 96 to 144. Tax carries the same notes,
    // but advance planning does not print them, so its row is one line high.
    EXPECT_EQ(rows[4], (TRect{170, 96, 624, 144}));
    EXPECT_EQ(rows[8].Height(), 16);
}

TEST_F(ItineraryView, TodayDecidesWhatIsDueAndTheDayShownHowMuchTimeHasGone)
{
    Open({ActionItem("Late", Day - 9, Day - 1), ActionItem("Now", Day - 10, Day)});
    // On the day shown, Late has used 4 of its 8 days and Now 5 of its 10, so both stand at 50%.
    // Today is past the end of Late and is the last day of Now, hence Overdue and Due.
    Container.SetCurrentDate(Day - 5);
    Show(ViewKind::Itinerary);
    EXPECT_THAT(TextsOf(RectKind::TaskRow), ElementsAre(testing::_, "A| 50%|Due|Now", "A| 50%|Overdue|Late"));
}

TEST_F(ItineraryView, PhasesStackUpFromTheGridAndNeedNoHeader)
{
    Open({Phase("Begins", Day, Day + 4), Phase("Runs", Day - 2, Day + 7), Phase("Over", Day - 5, Day - 1)});
    Show(ViewKind::Itinerary);

    // March 15 is day 31 + 29 + 15 = 75 of a leap year, which leaves 291.
    EXPECT_THAT(TextsOf(RectKind::Plain), ElementsAre("75/291|Friday|15|March"));
    EXPECT_THAT(TextsOf(RectKind::TaskRow), IsEmpty());
    // Both ends of a phase count: Runs lasts from two days ago to seven days ahead, ten days, and
    // this is its third. Over ended yesterday and is left out.
    EXPECT_THAT(TextsOf(RectKind::ItineraryPhase), ElementsAre("Runs (3 of 10)", "Begins (1 of 5)"));
    EXPECT_THAT(RectsOf(RectKind::ItineraryPhase), ElementsAre(TRect{0, 374, 160, 394}, TRect{0, 354, 160, 374}));

    // This point lies in Begins, the upper of the two, which was opened first and has id 1.
    DoubleClick({80, 360});
    EXPECT_THAT(Host.Edits, ElementsAre(TaskTemplate{.Kind = TaskKind::Phase, .Mode = EditMode::GivenRecord, .Id = 1}));

    Prefs.PlanningGrid = false;
    Container.RefreshViews();
    EXPECT_THAT(RectsOf(RectKind::Plain), ElementsAre(TRect{0, 28, 160, 480}));
    EXPECT_THAT(RectsOf(RectKind::GridRow), IsEmpty());
}

TEST_F(ItineraryView, AHiddenKindLeavesItsHeaderAndItsBars)
{
    Open({Event("Staff", Day, 900)});
    Prefs.ShowEvents = false;
    Show(ViewKind::Itinerary);
    // The filter takes the event out of the list but not out of the grid, where its description is
    // still painted.
    EXPECT_THAT(TextsOf(RectKind::TaskRow), ElementsAre(TaskHeader));
    EXPECT_THAT(TextsOf(RectKind::GridRow), ElementsAre("Staff"));
}

TEST_F(ItineraryView, RowsBeneathTheGridAreNeitherSeenNorHit)
{
    Open(std::vector<AssignedTask>(40, Deadline("Row", Day)));
    Show(ViewKind::Itinerary);
    // Rows of 16 pixels start at 48 and the legend of the grid at 394, so there is room for 21
    // whole rows and a part of the 22nd.
    EXPECT_THAT(Painted().Strings(), Contains("Row").Times(22));

    // A 23rd row would begin at 400, behind the legend, and must not be selected.
    Click({300, 400});
    // Hour columns of 22 pixels put 205 in column 9 and 230 in column 10, which gives 9 * 12 = 108
    // to 11 * 12 = 132.
    Drag({{205, 460}, {230, 460}});
    Choose("Add Event...");
    EXPECT_EQ(Container.SelectedTask().Id, NoRecord);
    EXPECT_THAT(Host.Edits, ElementsAre(TaskTemplate{.StartDate = Day, .StartTime = 108, .EndTime = 132}));
}

TEST_F(ItineraryView, OnPaperACrowdedDayKeepsItsFixedRectsInTheMarginsAndRoomForRows)
{
    OpenCrowdedDay();
    TCView& view = Show(ViewKind::Itinerary);
    const RecordingCanvas screen = Painted();

    const TRect band = {150, 300, 2400, 3150};
    const TFontSet fonts({}, 300);
    Canvas paper;
    RectArray rects;
    view.BuildRects(paper, fonts, band, rects);

    int gridTop = band.Bottom;
    for (const auto& rect : rects) {
        // Only rows that scroll may leave the band. Everything else has to lie wholly inside it,
        // even with 200 phases and 200 assignees.
        EXPECT_TRUE(rect->IsScrollRow() || rect->Intersection(band) == *rect) << *rect;
        if (rect->Kind() == RectKind::GridLegend)
            gridTop = std::min(gridTop, rect->Top);
    }
    EXPECT_EQ(rects[0].Bottom, gridTop);
    EXPECT_GT(rects[0].Height(), band.Height() / 3);
    // Building rectangles for paper must leave the layout on the screen as it was.
    EXPECT_EQ(Painted().Strings(), screen.Strings());
}

TEST_F(ItineraryView, ATinyWindowShowsLessAndOneNarrowerThanAColumnNothing)
{
    OpenCrowdedDay();
    // A column is 22 pixels wide, so this is the narrowest window with a grid, and at 21 pixels
    // there are no rectangles at all. Even at a height of 1 the grid row exists, and the legend
    // does not climb over the text above it.
    for (const TSize size : {TSize{22, 480}, {640, 40}, {30, 1}}) {
        Show(ViewKind::Itinerary, size);
        EXPECT_THAT(RectsOf(RectKind::GridRow), SizeIs(1));
        EXPECT_GE(RectsOf(RectKind::GridLegend).at(0).Top, RectsOf(RectKind::StaticText).at(0).Bottom);
    }
    EXPECT_EQ(Show(ViewKind::Itinerary, {21, 480}).GetRects().Count(), 0);
}

TEST_F(ItineraryView, ItAlwaysShowsOneDayWithinTheLimits)
{
    const auto only = [](DayNumber day) { return DateRange{day, day}; };
    TCView& view = Show(ViewKind::Itinerary);
    view.ShowNext();
    EXPECT_EQ(Container.GetRange(), only(Day + 1));
    EXPECT_EQ(Container.CurrentDate(), Day + 1);

    // A range without an end comes out as the single day it starts on.
    Container.ChangeRange(Day + 5, NoDate);
    EXPECT_EQ(Container.GetRange(), only(Day + 5));
    Container.ChangeRange(Day - 5, NoDate);
    view.ShowPrevious();
    EXPECT_EQ(Container.GetRange(), only(Day - 6));

    view.ShowDate(TJulianDate(Container.LastAllowed));
    view.ShowNext();
    // A date past the last allowed one does not leave the view at the late end: after one more
    // step back it shows the first allowed day.
    view.ShowDate(TJulianDate(Container.LastAllowed + 1));
    view.ShowPrevious();
    EXPECT_EQ(Container.GetRange(), only(Container.FirstAllowed));
    EXPECT_EQ(User.Beeps, 2);
}
