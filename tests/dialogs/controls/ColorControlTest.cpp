/*
 * Drives the colour field by keys and by clicks in its pop-up, and checks the index it holds
 * afterwards. Indexes run down the columns of eight, so Right adds 8 and Down adds 1.
 */
#include "dialogs/controls/ColorControl.h"

#include "tests/dialogs/controls/FieldDialog.h"

namespace {

TEST(ColorControl, FollowsTheArrowKeysInItsGridAndKeepsTheColorOnEsc)
{
    // Left and Right stop at the grid's sides, while Up and Down run on into the next column, as
    // from 8 to 7. An index of 99 moves as if from 47, but stays 99 until an arrow is pressed.
    const struct {
        int From;
        Qt::Key Key;
        int To;
    } cases[] = {
        {3, Qt::Key_Left, 3}, {11, Qt::Key_Left, 3}, {39, Qt::Key_Right, 47}, {42, Qt::Key_Right, 42},
        {0, Qt::Key_Up, 0},   {8, Qt::Key_Up, 7},    {7, Qt::Key_Down, 8},    {47, Qt::Key_Down, 47},
        {99, Qt::Key_Up, 46}, {99, Qt::Key_A, 99},
    };
    FieldDialog<TColorControl> dialog;
    for (const auto& [from, key, to] : cases) {
        dialog.Field.SetIndex(from);
        Press(Qt::Key_Down, Qt::AltModifier);
        PressAll({key, Qt::Key_Escape});
        EXPECT_EQ(dialog.Field.GetIndex(), to) << from;
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST(ColorControl, AClickPicksTheCellUnderItOrElseTheLastColor)
{
    const struct {
        QPoint Point;
        // One pixel further each way leads from cell 0 to the next column and row, 8 + 1 = 9. The
        // last point lies on no cell.
        int Index;
    } cases[] = {{{37, 27}, 0}, {{38, 28}, 9}, {{4, 4}, 47}};
    FieldDialog<TColorControl> dialog;
    for (const auto& [point, index] : cases) {
        dialog.ClickDropButton();
        PickInPopup(point);
        EXPECT_EQ(dialog.Field.GetIndex(), index);
    }
}

TEST(ColorControl, AClickOnTheSwatchOnlyTakesTheFocus)
{
    FieldDialog<TColorControl> dialog;
    dialog.Before.setFocus();
    QTest::mouseClick(&dialog.Field, Qt::LeftButton, {}, {10, 10});
    EXPECT_TRUE(dialog.Field.hasFocus());
    EXPECT_FALSE(OpenPopup());
}

} // namespace
