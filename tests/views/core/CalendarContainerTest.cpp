/*
 * Checks three things the container works out itself: the view shown for a stored number, the
 * status line for the selected task, and the printable area of a page.
 */
#include "tests/support/views/ViewTest.h"

using CalendarContainer = ViewTest;

TEST_F(CalendarContainer, AStoredViewKindNamesItsFirstViewOrTheMonth)
{
    const std::pair<int, ViewKind> cases[] = {
        {64, ViewKind::ActionList}, {48, ViewKind::Itinerary}, {0, ViewKind::Monthly}, {-128, ViewKind::Monthly}};
    for (const auto& [stored, shown] : cases) {
        Container.ApplyViewSettings({.ViewKind = static_cast<ViewKind>(stored)});
        EXPECT_EQ(Container.CurrentKind(), shown) << stored;
    }
}

TEST_F(CalendarContainer, TheStatusNamesTheFileOfTheSelectedTask)
{
    Open({Deadline("Mine", Today())});
    const FileId team = Share("team.dlm", {Phase("Theirs", Today(), Today())});

    Container.SelectTask({OwnFile, 1});
    EXPECT_EQ(Host.Status, "Deadline in own.dlm");
    Container.SelectTask({team, 1});
    EXPECT_EQ(Host.Status, "Phase in team.dlm [Shared]");
    // The shared file holds one task, so id 2 is not found and the status is cleared.
    Container.SelectTask({team, 2});
    EXPECT_EQ(Host.Status, "");
}

TEST_F(CalendarContainer, MarginsWiderThanThePageStillLeaveARectangle)
{
    EXPECT_EQ(Container.GetPrintableRect({2550, 3300}, {300, 300}), (TRect{150, 150, 2400, 3150}));
    Host.Settings.LeftMargin = "9";
    // A margin of 9 at 300 dots puts the left edge at 2700, beyond the right edge at 2400, so the
    // two change places.
    EXPECT_EQ(Container.GetPrintableRect({2550, 3300}, {300, 300}), (TRect{2400, 150, 2700, 3150}));
}
