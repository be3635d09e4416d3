/*
 * Tests the action list through its rects: which tasks get a row, in which order, and what the row
 * says. Dates are given as days from the fixture's fixed today. Ids follow the order in which the
 * tasks are passed to Open, and the expected orders are written in those ids.
 */
#include "tests/support/views/ViewTest.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

class ActionView : public ViewTest {
protected:
    std::vector<RecordId> ListedIds() const
    {
        std::vector<RecordId> ids;
        for (const auto& rect : Container.View()->GetRects()) {
            if (rect->IsScrollRow())
                ids.push_back(rect->TaskId());
        }
        return ids;
    }
};

} // namespace

TEST_F(ActionView, ARowIsTwoLinesOrAsManyAsItsNotesNeed)
{
    // Two of the four days from start to goal are gone, hence the 50% below.
    TaskRecord noted = ActionItem("Paint", Today() - 2, Today() + 2, TaskFlag::PriorityA | TaskFlag::BehindSchedule);
    noted.Notes = "One\r\nTwo\r\nThree";
    Open({{noted, "Ann"},
          ActionItem("Done", Today() - 9, Today() - 1, TaskFlag::PriorityB | TaskFlag::Completed),
          ActionItem("Plain", Today() + 1, Today() + 5, TaskFlag::PriorityC),
          Event("No action", Today())});
    Show(ViewKind::ActionList);

    EXPECT_THAT(TextsOf(RectKind::StaticText), ElementsAre(testing::StartsWith("Action List Status - ")));
    EXPECT_THAT(TextsOf(RectKind::ColumnHeader), ElementsAre("Pri|Start|Proj. End|Assignment / Status|Description"));
    EXPECT_THAT(TextsOf(RectKind::TaskRow),
                ElementsAre("A|03/13/96|03/17/96|Ann|Paint|One|Two|Three|Behind schedule| 50%",
                            "B|03/06/96|03/14/96|Done|Completed|100%", "C|03/16/96|03/20/96|Plain|On schedule|  0%"));
    // A text line is 16 high: the four lines of Paint and its notes make 64, the two-line rows 32,
    // and one pixel separates the rows.
    EXPECT_THAT(RectsOf(RectKind::TaskRow),
                ElementsAre(TRect{0, 48, 624, 112}, TRect{0, 113, 624, 145}, TRect{0, 146, 624, 178}));
    // The bar of the 50% row is 56 wide and that of the 100% row 114; the row at 0% has none. The
    // header is painted after the rows, so its box comes last.
    EXPECT_THAT(Painted().BoxesFilledWith(Prefs.GetColor(ColorRole::Fill)),
                ElementsAre(TRect{42, 65, 98, 78}, TRect{42, 130, 156, 143}, RectsOf(RectKind::ColumnHeader).front()));
}

TEST_F(ActionView, AGoalOnOrBeforeTheStartCountsAsAllTheTimeGoneOnceItHasStarted)
{
    // The goals lie 0, 2 and 2 days before the starts, so none of the three leaves a length of
    // time to divide by.
    Open({ActionItem("Same", Today() + 3, Today() + 3), ActionItem("Before", Today() - 3, Today() - 5),
          ActionItem("Not yet", Today() + 4, Today() + 2)});
    Show(ViewKind::ActionList);
    EXPECT_THAT(TextsOf(RectKind::TaskRow),
                ElementsAre(EndsWith("|On schedule|  0%"), EndsWith("|Overdue|100%"), EndsWith("|On schedule|100%")));
}

TEST_F(ActionView, EachOrderHoldsFromTheFirstLayoutWithTheLaterOfEqualsFirst)
{
    // By date the goals decide, since the starts are equal: yesterday, today, tomorrow and the day
    // after. In the other two orders items 1 and 4 tie, and 4 comes first.
    const struct {
        bool ByDate;
        bool ByStatus;
        std::vector<RecordId> Ids;
    } cases[] = {{false, false, {4, 1, 3, 2}}, {true, false, {2, 3, 1, 4}}, {false, true, {2, 3, 4, 1}}};

    for (const auto& [byDate, byStatus, ids] : cases) {
        const DayNumber start = Today() - 9;
        Open({ActionItem("", start, Today() + 1),
              ActionItem("Overdue", start, Today() - 1, TaskFlag::PriorityC | TaskFlag::AheadOfSchedule),
              ActionItem("Due", start, Today(), TaskFlag::PriorityB | TaskFlag::AheadOfSchedule),
              ActionItem("", start, Today() + 2)});
        Prefs.SortByPriority = !byDate && !byStatus;
        Prefs.SortByDate = byDate;
        Prefs.SortByStatus = byStatus;
        // Not Show, which lays the view out in a wider window first; here the very first layout
        // must have the order right.
        Container.resize(640, 480);
        Container.SetView(ViewKind::ActionList);
        EXPECT_EQ(ListedIds(), ids);
    }
}

TEST_F(ActionView, OnlyTheFilterTreeHidesAnItem)
{
    Open({ActionItem("Mine", Today(), Today())});
    const FileId team = Share("team.dlm", {ActionItem("Theirs", Today(), Today())});
    Container.SharedCalendar.FindFile(team)->Selected = false;
    Prefs.ShowActions = false;
    Show(ViewKind::ActionList);

    DoubleClick(CenterOf(RectsOf(RectKind::TaskRow).at(0)));
    EXPECT_THAT(ListedIds(), ElementsAre(1));
    EXPECT_THAT(Host.Edits,
                ElementsAre(TaskTemplate{.Kind = TaskKind::ActionItem, .Mode = EditMode::GivenRecord, .Id = 1}));
}
