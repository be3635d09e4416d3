/*
 * Checks the planner, which gives each shown day of a range one row. The tests open tasks or set
 * dates through Container, show the view, and compare the texts and areas of its rows with the
 * range that Container reports. Clicks and menu choices go the way of a user, and User.Beeps
 * counts the steps that were refused.
 */
#include "tests/support/views/ViewTest.h"

using testing::ElementsAre;
using testing::SizeIs;

using GridView = ViewTest;

TEST_F(GridView, EachDayHasARowWithItsVisibleTimedEvents)
{
    const DayNumber first = Date(1996, 1, 1);
    TaskRecord weekly = Event("Weekly", first - 6, 900);
    // Begun on December 26, a Tuesday, the event returns on January 2, 9, 16, 23 and 30.
    weekly.Recurrence = EveryDays(7);
    Open({weekly, Event("Untimed", first), Deadline("Deadline", first)});
    Container.SharedCalendar.FindFile(Share("team.dlm", {Event("Hidden", first, 900)}))->Selected = false;
    Container.SetCurrentDate(first + 20);
    Prefs.Weekends = false;
    Show(ViewKind::Planner);

    const std::vector<std::string> rows = TextsOf(RectKind::GridRow);
    // January 1996 starts on a Monday: four weeks of five weekdays and the 29th to the 31st make
    // 23 rows.
    ASSERT_THAT(rows, SizeIs(23));
    EXPECT_THAT((std::vector{rows[0], rows[1], rows[5], rows[21]}),
                ElementsAre("Mon|Jan 01", "Tue|Jan 02|Weekly", "Mon|Jan 08", "Tue|Jan 30|Weekly"));
    EXPECT_EQ(RectsOf(RectKind::GridRow)[1], (TRect{0, 116, 640, 146}));

    EXPECT_EQ(Show(ViewKind::Planner, {57, 480}).GetRects().Count(), 0);
}

TEST_F(GridView, AChosenRangeGivesWayToWholeMonthsUpToTheLimits)
{
    TCView& view = Show(ViewKind::Planner);
    // A missing end becomes the last day of the month, and a missing start keeps the one in force:
    // April 20 to May 2 is 11 + 2 = 13 rows.
    Container.ChangeRange(Date(1996, 4, 20), NoDate);
    EXPECT_EQ(Container.GetRange(), (DateRange{Date(1996, 4, 20), Date(1996, 4, 30)}));
    Container.ChangeRange(NoDate, Date(1996, 5, 2));
    EXPECT_THAT(RectsOf(RectKind::GridRow), SizeIs(13));

    view.ShowNext();
    EXPECT_EQ(Container.GetRange(), (DateRange{Date(1996, 5, 1), Date(1996, 5, 31)}));
    view.ShowPrevious();
    EXPECT_EQ(Container.GetRange(), (DateRange{Date(1996, 4, 1), Date(1996, 4, 30)}));

    view.ShowDate(TJulianDate(Container.FirstAllowed));
    view.ShowPrevious();
    view.ShowDate(TJulianDate(Container.LastAllowed));
    view.ShowNext();
    EXPECT_EQ(User.Beeps, 2);
    EXPECT_THAT(RectsOf(RectKind::GridRow), SizeIs(14));
}

TEST_F(GridView, ItsTitleNamesTheDaysOfItsRowsAndItGoesNoFurtherThanTheLastAllowedDay)
{
    TCView& view = Show(ViewKind::Planner);
    const DayNumber last = Container.LastAllowed;
    ASSERT_EQ(last, Date(2006, 3, 14));
    view.ShowDate(TJulianDate(last));
    EXPECT_EQ(Container.GetRange(), (DateRange{Date(2006, 3, 1), last}));
    EXPECT_THAT(Painted().Strings(), testing::Contains("Planner for Mar 1, 2006 to Mar 14, 2006"));
    EXPECT_THAT(RectsOf(RectKind::GridRow), SizeIs(14));

    // A start past the limit is moved back to it, which leaves one day instead of an empty range.
    Container.ChangeRange(Date(2006, 4, 3), NoDate);
    EXPECT_EQ(Container.GetRange(), (DateRange{last, last}));
    EXPECT_THAT(Painted().Strings(), testing::Contains("Planner for Mar 14, 2006 to Mar 14, 2006"));
    EXPECT_THAT(RectsOf(RectKind::GridRow), SizeIs(1));
    view.ShowNext();
    EXPECT_EQ(User.Beeps, 1);
    EXPECT_EQ(Container.GetRange(), (DateRange{last, last}));
}

TEST_F(GridView, ARowSelectsItsDayAndZoomsIt)
{
    Show(ViewKind::Planner);
    // The month starts on Friday, March 1, with its weekends shown, so index 3 is Monday the 4th.
    Click(CenterOf(RectsOf(RectKind::GridRow)[3]));
    Choose("Zoom Day");
    ASSERT_TRUE(Container.PopupView());
    EXPECT_THAT(Painted(Container.PopupView()).Strings(), ElementsAre("Schedule for Monday, March 4"));
}
