/*
 * Checks the popup with one day's schedule that opens over the monthly view: where its window is
 * placed, which day it lists, and what closes it. Container owns the popup's state, so the tests
 * ask it for PopupView after each step.
 */
#include "tests/support/views/ViewTest.h"

#include <QScreen>
#include <QTest>

using testing::ElementsAre;

using PopupView = ViewTest;

TEST_F(PopupView, ItOpensOverTheDayWithinTheContainerAndTheScreen)
{
    Show(ViewKind::Monthly);
    const QPoint origin = Container.mapToGlobal(QPoint());
    const auto openOver = [&](const QRect& day) {
        Container.ClosePopupView();
        Container.OpenPopupView(ToTRect(day.translated(origin)));
        return Container.PopupView()->geometry();
    };

    // The popup covers the day but is at least 400 by 160. In a container of 640 by 480 it is
    // moved back to 640 - 400 = 240 and 480 - 160 = 320 when the day lies near the corner.
    const std::pair<QRect, QRect> cases[] = {
        {{100, 50, 90, 60}, {100, 50, 400, 160}},
        {{540, 410, 90, 60}, {240, 320, 400, 160}},
        {{10, 50, 600, 200}, {10, 50, 600, 200}},
    };
    for (const auto& [day, window] : cases)
        EXPECT_EQ(ToTRect(openOver(day)), ToTRect(window.translated(origin)));

    // The container is now smaller than the popup, so only the screen can still bound it.
    Container.resize(200, 100);
    EXPECT_TRUE(Container.screen()->geometry().contains(openOver({10, 10, 30, 20})));
}

TEST_F(PopupView, ItFollowsTheSelectedDayUntilEscClosesIt)
{
    const DayNumber fourth = Date(1996, 3, 4);
    Open({Phase("Unlisted", fourth, fourth + 1), Event("Staff", fourth + 1, 900)});
    Show(ViewKind::Monthly);
    const std::vector<TRect> days = RectsOf(RectKind::Date);

    DoubleClick(CenterOf(days[3]));
    TCView* popup = Container.PopupView();
    ASSERT_TRUE(popup && popup->isWindow() && QTest::qWaitForWindowActive(popup));
    // The phase covers this day, yet the popup shows nothing but its title, because phases are not
    // listed.
    EXPECT_THAT(Painted(popup).Strings(), ElementsAre("Schedule for Monday, March 4"));

    DoubleClick(CenterOf(days[4]));
    // Another day reuses the open window instead of replacing it.
    ASSERT_EQ(Container.PopupView(), popup);
    EXPECT_THAT(TextsOf(RectKind::TaskRow, popup), ElementsAre("Start|Stop|Assigned|Description", "09:00a|Staff"));

    const QPoint row = ToQPoint(CenterOf(Painted(popup).Find("Staff").Cell));
    QTest::mouseClick(popup, Qt::LeftButton, {}, row);
    QTest::mouseDClick(popup, Qt::LeftButton, {}, row);
    EXPECT_THAT(Host.Edits, ElementsAre(TaskTemplate{.Mode = EditMode::GivenRecord, .Id = 2}));

    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(Container.PopupView(), nullptr);

    DoubleClick(CenterOf(days[4]));
    EXPECT_NE(Container.PopupView(), nullptr);
    // Taking the view away closes the popup too.
    Container.SetView(ViewKind::None);
    EXPECT_EQ(Container.PopupView(), nullptr);
}
