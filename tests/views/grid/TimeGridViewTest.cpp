/*
 * Drives the planner and the one-day itinerary through painted output and mouse input, to check
 * their time grid, its ruler and the legend of assignees. A test fills the calendar with Open,
 * lays a view out with Show or ShowWorkingDay, then reads rectangles and texts back, or drags and
 * clicks and looks at the edits that reached Host. The hours shown are kept in Container as
 * SlotFirst and SlotLast, in slots of five minutes, and have to be set before the layout. The
 * paper tests paint the rectangles from BuildRects themselves, part by part.
 */
#include "platform/os/Strings.h"
#include "tests/support/views/ViewTest.h"
#include "views/core/ScrollView.h"
#include "views/grid/AssigneeColors.h"

#include <QScrollBar>
#include <QTest>

#include <set>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

// The planner's geometry at 640 pixels, with one line of legend.
constexpr int GridLeft = 36;
// At 640 pixels there is room for (640 - 36) / 22 = 27 whole columns, and the number of slots in a
// column follows from that.
constexpr int ColumnWidth = 22;
constexpr int RulerY = 60;
constexpr int RowTop = 84;
constexpr int LineHeight = 15;

// The middle of a column counted from 0, well clear of its neighbours: column 2 gives 36 + 44 + 11
// = 91.
int InColumn(int column)
{
    return GridLeft + column * ColumnWidth + ColumnWidth / 2;
}

class TimeGrid : public ViewTest {
protected:
    // Half hours from 8:00.
    void ShowWorkingDay()
    {
        // Slot 96 is 8:00 and slot 204 is 17:00, and the last slot is shown too. These 109 slots
        // need more than four to each of 27 columns. The next divisor of the hour's twelve slots
        // is six, which gives 19 columns.
        Container.SlotFirst = 96;
        Container.SlotLast = 204;
        Show(ViewKind::Planner);
    }

    // The line of the first row on which each of these is written.
    std::vector<int> LinesOf(const std::vector<std::string>& descriptions) const
    {
        const RecordingCanvas canvas = Painted();
        std::vector<int> lines;
        lines.reserve(descriptions.size());
        for (const std::string& description : descriptions)
            lines.push_back((canvas.Find(description).Cell.Top - RowTop) / LineHeight);
        return lines;
    }

    // Measures the first row alone, and needs a view with a grid on show, because front has no
    // answer for an empty list.
    int LineCount() const { return RectsOf(RectKind::GridRow).front().Height() / LineHeight; }
    void ClickOn(std::string_view text) const { Click(CenterOf(Painted().Find(text).Cell)); }

    // The day of the planner's first row, so that row n of the grid stands for First + n.
    const DayNumber First = Date(1996, 3, 1);
};

} // namespace

TEST_F(TimeGrid, AColumnHoldsTheFewestSlotsThatFitAndDivideTheHour)
{
    // The whole day has 288 slots, at least 10.7 for each of 27 columns, and gets 12, a full hour.
    // Slots 150 to 185 are 36, need 1.3 and get 2, which is ten minutes. Slots 156 to 250 are 95,
    // need 3.5 and get 4, which is twenty minutes.
    const struct {
        TimeSlot From;
        TimeSlot To;
        bool Military;
        const char* Labels;
    } cases[] = {
        {0, 287, false, "00|:00|01|:00|"},   {96, 204, false, "08|:00|08|:30|"}, {150, 185, false, "12|:30|12|:40|"},
        {156, 170, false, "01|:00|01|:05|"}, {156, 250, true, "13|:00|13|:20|"},
    };
    for (const auto& [from, to, military, labels] : cases) {
        Container.SlotFirst = from;
        Container.SlotLast = to;
        Host.Settings.MilitaryTime = military;
        Show(ViewKind::Planner);
        // The labels of the first two columns are enough to show both where the ruler begins and
        // how far it steps.
        EXPECT_THAT(TextsOf(RectKind::TimeRuler), ElementsAre(StartsWith(labels)));
    }
}

TEST_F(TimeGrid, EventsShareALineOnlyWhenTheyMayOverlapAndDoNot)
{
    Open({Event("C", First, 1030, 1130), Event("A", First, 900, 1000), Event("B", First, 930, 1100)});
    ShowWorkingDay();
    EXPECT_THAT(LinesOf({"A", "B", "C"}), ElementsAre(0, 1, 0));
    EXPECT_EQ(LineCount(), 2);

    // Now each event takes a line of its own, in order of start time, although C was opened first.
    Prefs.OverlapEvents = false;
    Container.RefreshViews();
    EXPECT_THAT(LinesOf({"A", "B", "C"}), ElementsAre(0, 1, 2));
    // The description stands two pixels to the right of the place where A ends: 10:00 is slot 120,
    // and (120 - 96) / 6 = 4 columns.
    EXPECT_EQ(Painted().Find("A").Cell.Left, GridLeft + 4 * ColumnWidth + 2);

    // Sharing cannot help events that all begin together. The row grows to 40 * 15 = 600 pixels,
    // more than the window is high.
    Open(std::vector<AssignedTask>(40, Event("Same", First, 900)));
    Prefs.OverlapEvents = true;
    Container.RefreshViews();
    EXPECT_EQ(LineCount(), 40);
}

TEST_F(TimeGrid, ABarRunsFromItsColumnToItsEndWithinTheHoursShown)
{
    // A start is rounded down to its column, but an end keeps its exact place: 9:10 is slot 110,
    // in column 2, hence 44, and 10:15 is slot 123, hence (123 - 96) * 22 / 6 = 99. An event
    // without an end (-1) gets 44 pixels, and one that ends before it starts gets 3. Nothing is
    // drawn for an event that is over by 8:00 or begins at 17:30, since the last column covers
    // slots 204 to 209.
    const struct {
        int Start;
        int End;
        std::vector<int> Edges; // From the left of the grid.
    } cases[] = {
        {910, 1015, {44, 99}}, {900, -1, {44, 88}}, {700, 900, {0, 44}}, {1700, 2000, {396, 418}},
        {900, 830, {44, 47}},  {700, 800, {}},      {700, 755, {}},      {1730, 1800, {}},
    };
    for (const auto& [start, end, edges] : cases) {
        Open({{Event("Bar", First, start, end), "Ann"}});
        ShowWorkingDay();
        const int ann = Container.SharedCalendar.FindAssignee("Ann", OwnFile)->AssigneeId;

        std::vector<int> drawn;
        // Ann's colour also fills the swatch in the legend, which lies above the rows and must not
        // be taken for a bar. If no bar is found, the list stays empty and equals the empty edges
        // of the hidden cases.
        for (const TRect& box : Painted().BoxesFilledWith(GetPaletteColor(ann))) {
            if (box.Top >= RowTop)
                drawn = {box.Left - GridLeft, box.Right - 1 - GridLeft};
        }
        EXPECT_EQ(drawn, edges) << start << " to " << end;
    }
}

TEST_F(TimeGrid, AssigneesDifferFromTheirNeighboursAndFromUnassignedUnderLegibleText)
{
    // Colours may repeat among distant ids. What counts is that no two consecutive ids share one,
    // and that none looks like unassigned.
    for (int id = 1; id < 300; ++id) {
        EXPECT_NE(GetPaletteColor(id), GetPaletteColor(NoAssigneeId));
        EXPECT_NE(GetPaletteColor(id), GetPaletteColor(id + 1));
        EXPECT_TRUE(IsLight(GetPaletteColor(id)));
    }

    // An index into the colour schemes. GetPaletteColor takes no scheme, so the bars are as light
    // under this one as under another, and the description has to stay black.
    const int nightmare = 10;
    Prefs.Colors = *TColorSet().GetSchemeColors(nightmare);
    Open({Event("Bar", First, 900)});
    ShowWorkingDay();
    EXPECT_EQ(Painted().Find("Bar").Ink, Black);
}

TEST_F(TimeGrid, EveryAssigneeHasACellFourToALineAndLinesBeyondAThirdOfTheRoomScroll)
{
    const auto openWith = [&](int assignees) {
        std::vector<AssignedTask> tasks;
        tasks.reserve(assignees);
        for (int i = 0; i < assignees; ++i)
            tasks.emplace_back(Deadline("", First), "Member " + std::to_string(i));
        Open(tasks);
    };

    openWith(5);
    Show(ViewKind::Planner);
    // Lines are 21 pixels high from 28 down, with four cells of 160 pixels to a line. The sixth
    // cell is the second on its line and the last of all, so it stretches from 160 to the right
    // edge.
    const std::vector<TRect> cells = RectsOf(RectKind::GridLegend);
    EXPECT_THAT(TextsOf(RectKind::GridLegend),
                ElementsAre("Unassigned", "Member 4", "Member 3", "Member 2", "Member 1", "Member 0"));
    EXPECT_EQ(cells.at(3), (TRect{480, 28, 640, 49}));
    EXPECT_EQ(cells.at(5), (TRect{160, 49, 640, 70}));

    openWith(100);
    for (const ViewKind kind : {ViewKind::Planner, ViewKind::Itinerary}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Show(kind);
        // 101 cells make 26 lines, or 546 pixels, while a third of the height is 160 and holds
        // seven whole lines. Cells that are scrolled out of sight stay in the list with an empty
        // rectangle, so the count remains 101.
        EXPECT_THAT(RectsOf(RectKind::GridLegend), SizeIs(101));
        // The two limits start crossed over. If no cell were visible, bottom - top would be -480,
        // which is no multiple of 21, so an empty legend could not pass.
        int top = 480;
        int bottom = 0;
        for (const TRect& cell : RectsOf(RectKind::GridLegend)) {
            if (!cell.IsEmpty()) {
                top = std::min(top, cell.Top);
                bottom = std::max(bottom, cell.Bottom);
            }
        }
        EXPECT_EQ((bottom - top) % 21, 0);
        EXPECT_LE(bottom - top, 480 / 3);
        for (const RecordingCanvas::DrawnText& name : Painted().Texts) {
            if (name.Text.starts_with("Member")) {
                EXPECT_EQ(name.Clip, std::nullopt) << name.Text;
            }
        }
    }

    Show(ViewKind::Planner);
    QScrollBar* legendBar = nullptr;
    for (QScrollBar* bar : Container.View()->findChildren<QScrollBar*>()) {
        // One visible bar is the view's own, so the other one has to be the legend's.
        if (bar->isVisible() && bar != &dynamic_cast<TScrollView&>(*Container.View()).ScrollBar())
            legendBar = bar;
    }
    ASSERT_NE(legendBar, nullptr);
    // Member 0 was added first and is listed last, so the legend must be scrolled to its end
    // before the name can be clicked. The limit of 30 clicks ends the loop even if the bar does
    // not move.
    for (int step = 0; step < 30 && RectsOf(RectKind::GridLegend).back().IsEmpty(); ++step)
        QTest::mouseClick(legendBar, Qt::LeftButton, {}, {legendBar->width() / 2, legendBar->height() - 20});
    ClickOn("Member 0");
    EXPECT_EQ(Container.PlanningAssignee, "Member 0");
    Drag({{InColumn(2), CenterOf(RectsOf(RectKind::GridRow).at(0)).Y}});
    Choose("Add Event...");
    ASSERT_THAT(Host.Edits, SizeIs(1));
    EXPECT_EQ(Host.Edits.front().Assignee, "Member 0");
}

TEST_F(TimeGrid, OnPaperEveryNameOfTheLegendIsWholeHoweverLong)
{
    // As long as a name can be, in wide letters, beside short ones.
    const std::string longest(MaxNameLength, 'W');
    std::vector<AssignedTask> tasks;
    // Every third name is long. The number at its end keeps it distinct, which matters because the
    // set below counts equal names once.
    for (int i = 0; i < 40; ++i)
        tasks.emplace_back(Deadline("", First),
                           i % 3 == 0 ? longest.substr(0, 27) + Printf("%03d", i) : Printf("M%d", i));
    Open(tasks);
    Prefs.PlanningGrid = true;

    const TFontSet fonts({}, 300);
    const struct {
        ViewKind Kind;
        TRect Band;
    } cases[] = {
        {ViewKind::Planner, {75, 75, 2475, 3225}},   // Letter, portrait
        {ViewKind::Itinerary, {75, 75, 3225, 2475}}, // and landscape
        {ViewKind::Planner, {75, 75, 1675, 3225}},   // A strip that holds one of the long names to a line
    };
    for (const auto& [kind, band] : cases) {
        SCOPED_TRACE(Printf("view %d, %d wide", static_cast<int>(kind), band.Width()));
        TCView& view = Show(kind);
        Canvas measuring;
        RectArray rects;
        view.BuildRects(measuring, fonts, band, rects);

        RecordingCanvas paper;
        for (const auto& rect : rects) {
            // A legend can be split over several pages, and each page is one part. All parts go
            // onto the same canvas, so a name is found whichever page it falls on.
            for (int part = 0; rect->Kind() == RectKind::GridLegend && part < rect->PartCount(); ++part)
                rect->PaintPart(paper, part);
        }
        std::set<std::string> named;
        for (const RecordingCanvas::DrawnText& name : paper.Texts) {
            named.insert(name.Text);
            EXPECT_EQ(name.Clip, std::nullopt) << name.Text;
        }
        // The forty members and the cell for unassigned tasks.
        EXPECT_THAT(named, SizeIs(41));
    }
}

TEST_F(TimeGrid, OnPaperTheLegendsPagesShareItsLinesEvenly)
{
    const TFontSet fonts({}, 300);
    const TRect letter = {75, 75, 2475, 3225};
    for (const int assignees : {150, 400}) {
        std::vector<AssignedTask> tasks;
        for (int i = 0; i < assignees; ++i)
            tasks.emplace_back(Deadline("", First), Printf("Member %03d", i));
        Open(tasks);
        Prefs.PlanningGrid = true;
        for (const ViewKind kind : {ViewKind::Planner, ViewKind::Itinerary}) {
            SCOPED_TRACE(Printf("view %d, %d assignees", static_cast<int>(kind), assignees));
            Canvas measuring;
            RectArray rects;
            Show(kind).BuildRects(measuring, fonts, letter, rects);

            // These pointers are borrowed from rects, which has to outlive them.
            std::vector<const TCalRectBase*> legend;
            for (const auto& rect : rects) {
                if (rect->Kind() == RectKind::GridLegend)
                    legend.push_back(rect.get());
            }
            std::vector<int> linesOfParts;
            // The same part of all cells together makes one page of the legend. Names on one line
            // have the same top, so the number of different tops is the number of lines.
            for (int part = 0; part < legend.front()->PartCount(); ++part) {
                RecordingCanvas paper;
                for (const TCalRectBase* cell : legend)
                    cell->PaintPart(paper, part);
                std::set<int> lines;
                for (const RecordingCanvas::DrawnText& name : paper.Texts)
                    lines.insert(name.Cell.Top);
                linesOfParts.push_back(static_cast<int>(lines.size()));
            }
            // With a single part the difference below would be 0 whatever the layout. Over two
            // parts, 15 lines would have to split into 8 and 7.
            ASSERT_GE(linesOfParts.size(), 2U);
            EXPECT_LE(std::ranges::max(linesOfParts) - std::ranges::min(linesOfParts), 1)
                << testing::PrintToString(linesOfParts);
        }
    }
}

TEST_F(TimeGrid, ADragOnARowGivesTheTimesOfANewEvent)
{
    // Column n starts at slot 96 + 6n, and a range ends where the column after its last one
    // starts: columns 2 to 4 give 108 to 126. A drag from 4 back to 2 and on to 6 keeps column 2
    // as its start and ends at 138. Moving off the grid, to 700 or 10, leaves the range as it was,
    // but a press off the grid takes the nearest column: the first for 5, the last for 600.
    const struct {
        std::vector<int> Path;
        TimeSlot Start;
        TimeSlot End;
    } cases[] = {
        {{InColumn(2)}, 108, 114},
        {{InColumn(2), InColumn(6), InColumn(4)}, 108, 126},
        {{InColumn(4), InColumn(6), InColumn(2)}, 108, 126},
        {{InColumn(4), InColumn(2), InColumn(6)}, 108, 138},
        {{InColumn(2), InColumn(4), 700}, 108, 126},
        {{InColumn(4), InColumn(2), 10}, 108, 126},
        {{5}, 96, 102},
        {{600}, 204, 210},
    };
    ShowWorkingDay();
    const int y = CenterOf(RectsOf(RectKind::GridRow)[1]).Y;
    for (const auto& [xs, start, end] : cases) {
        std::vector<TPoint> path;
        path.reserve(xs.size());
        for (const int x : xs)
            path.push_back({x, y});
        Drag(path);
        Choose("Add Event...");
        // The exchange empties Host.Edits, so that each case is compared with its own event alone.
        EXPECT_THAT(std::exchange(Host.Edits, {}),
                    ElementsAre(TaskTemplate{.StartDate = First + 1, .StartTime = start, .EndTime = end}))
            << testing::PrintToString(xs);
    }
}

TEST_F(TimeGrid, ADraggedRangeShowsThroughTheBarsInTheAssigneesColourUntilTheNextLayout)
{
    Open({Event("Bar", First, 900, 1100), {Deadline("", First), "Ann"}});
    ShowWorkingDay();
    ClickOn("Ann");
    Drag({{InColumn(0), RowTop}, {InColumn(2), RowTop}});

    const TRect swatch = {164, 32, 177, 45};
    // Three columns reach from 36 to 36 + 3 * 22 = 102. The bar begins in column 2 and runs on
    // past the range, and only its part inside, 81 to 102, takes Ann's colour.
    EXPECT_THAT(Painted().BoxesFilledWith(GetPaletteColor(1)),
                ElementsAre(TRect{36, 84, 102, 114}, TRect{81, 85, 102, 99}, swatch));
    Container.RefreshViews();
    EXPECT_THAT(Painted().BoxesFilledWith(GetPaletteColor(1)), ElementsAre(swatch));
}

TEST_F(TimeGrid, TheAssigneeOutlastsTheViewAndTheRangeALayoutUnderTheMenu)
{
    Open({{Deadline("", First), "Ann"}});
    Show(ViewKind::Planner);
    ClickOn("Ann");

    Show(ViewKind::Itinerary);
    // The itinerary's grid begins at the left edge of the window, so 23 * 22 is the start of
    // column 23, slot 276. One hour later would be slot 288, so the end is held at 287, the last
    // slot of the day.
    const TPoint lateEvening = {23 * ColumnWidth, 470};
    Click(lateEvening);
    Click(lateEvening, Qt::RightButton);
    // A layout drops a dragged range, but the menu that is already open must still create the
    // event for the time it was opened on.
    Container.RefreshViews();
    ChooseFromMenu("Add Event...");

    ClickOn("Unassigned");
    Click(lateEvening);
    Choose("Add Event...");
    EXPECT_THAT(Host.Edits,
                ElementsAre(TaskTemplate{.StartDate = Today(), .StartTime = 276, .EndTime = 287, .Assignee = "Ann"},
                            TaskTemplate{.StartDate = Today(), .StartTime = 276, .EndTime = 287}));
}

TEST_F(TimeGrid, TheRulerZoomsInOnADraggedRangeForBothViews)
{
    Show(ViewKind::Planner);
    // At one hour to a column, columns 8 and 9 cover 36 + 8 * 22 = 212 to 256 on the ruler and
    // zoom to slots 96 to 120.
    Drag({{InColumn(8), RulerY}, {InColumn(9), RulerY}});
    EXPECT_THAT(Painted().BoxesFilledWith(Prefs.GetHighlight()), ElementsAre(TRect{212, 49, 256, 84}));
    Choose("Zoom In");
    EXPECT_EQ(std::pair(Container.SlotFirst, Container.SlotLast), std::pair(96, 120));
    EXPECT_THAT(Painted().BoxesFilledWith(Prefs.GetHighlight()), IsEmpty());

    Show(ViewKind::Itinerary);
    // The zoomed hours belong to Container, so the other view takes them over. Their 25 slots fit
    // at one to a column, hence a label every five minutes.
    EXPECT_THAT(TextsOf(RectKind::TimeRuler), ElementsAre(StartsWith("08|:00|08|:05|")));
    Click(CenterOf(RectsOf(RectKind::TimeRuler).front()));
    Choose("Zoom Out");
    EXPECT_THAT(Painted().Strings(), Contains(":00").Times(24));
}

TEST_F(TimeGrid, TheRightButtonKeepsADraggedRangeThatItFallsInAndOtherwiseTakesTheSlotUnderIt)
{
    ShowWorkingDay();
    const int y = CenterOf(RectsOf(RectKind::GridRow)[1]).Y;
    Drag({{InColumn(2), y}, {InColumn(6), y}});
    // Column 4 lies within the dragged 2 to 6 and keeps 108 to 138. Column 8 lies outside and
    // replaces the range with its own, which starts at 96 + 8 * 6 = 144.
    for (const int x : {InColumn(4), InColumn(8)}) {
        Click({x, y}, Qt::RightButton);
        ChooseFromMenu("Add Event...");
    }
    // A click on another row is outside the range, and brings its own day as well as its own time.
    Click({InColumn(3), CenterOf(RectsOf(RectKind::GridRow)[2]).Y}, Qt::RightButton);
    ChooseFromMenu("Add Event...");
    EXPECT_THAT(Host.Edits, ElementsAre(TaskTemplate{.StartDate = First + 1, .StartTime = 108, .EndTime = 138},
                                        TaskTemplate{.StartDate = First + 1, .StartTime = 144, .EndTime = 150},
                                        TaskTemplate{.StartDate = First + 2, .StartTime = 114, .EndTime = 120}));
}
