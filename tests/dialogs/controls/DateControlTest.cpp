/*
 * Checks a date field that holds six places, month, day and year, and the calendar that drops from
 * it. Tests set or type the text, act on the field or on the open pop-up, and read the text back,
 * since the calendar writes each move into the field at once. The fixture's clock fixes today at
 * 10 March 2026, which the calendar falls back on when the text gives no date to start from.
 */
#include "dialogs/controls/DateControl.h"

#include "tests/dialogs/controls/FieldDialog.h"
#include "tests/support/plain/Sandbox.h"

#include <QScreen>
#include <QSignalSpy>

namespace {

class DateControl : public testing::Test {
protected:
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    void OpenOn(std::string_view text)
    {
        Field.SetText(text);
        Press(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(OpenPopup());
    }

    FixedClock Clock{{.Year = 2026, .Month = 3, .Day = 10}};
    FieldDialog<TDateControl> Dialog;
    TDateControl& Field = Dialog.Field;
};

TEST_F(DateControl, TakesSixDigitsAndReportsEach)
{
    const QSignalSpy changes(&Field, &TDateControl::Changed);
    // The slashes and the x are dropped without a signal, and so is the 7, for which no place is
    // left.
    Type("03/15/x267");
    EXPECT_EQ(Field.GetText(), "031526");
    EXPECT_EQ(changes.size(), 6);
}

TEST_F(DateControl, EditsInPlace)
{
    // Delete and the point close the gap and leave a blank at the end, whereas Backspace blanks
    // the place before the cursor and moves nothing. A digit overwrites the place it is typed on.
    const struct {
        std::vector<Qt::Key> Keys;
        const char* Typed;
        const char* Expected;
    } cases[] = {
        {{Qt::Key_Delete}, "", "31526 "},
        {{Qt::Key_Right}, ".", "01526 "},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace}, "", "0 1526"},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace}, "9", "091526"},
        {{Qt::Key_Backspace, Qt::Key_Left}, "1", "131526"},
        {{Qt::Key_End, Qt::Key_Delete, Qt::Key_Right, Qt::Key_Left}, "9", "031529"},
    };
    for (const auto& [keys, typed, expected] : cases) {
        Field.SetText("031526");
        Press(Qt::Key_Home);
        PressAll(keys);
        Type(typed);
        EXPECT_EQ(Field.GetText(), expected);
    }
}

TEST_F(DateControl, PlusAndMinusStepOnlyARealDate)
{
    // Two-digit years stand for 1951 to 2050, so a step past either end changes nothing. Text that
    // is no date, such as month 99, stays as it is too.
    const struct {
        const char* From;
        const char* Key;
        const char* To;
    } cases[] = {
        {"123199", "+", "010100"}, {"030100", "-", "022900"}, {"030101", "-", "022801"}, {"123150", "+", "123150"},
        {"010151", "-", "010151"}, {"      ", "+", "      "}, {"990126", "-", "990126"}, {"", "+", ""},
    };
    for (const auto& [from, key, to] : cases) {
        Field.SetText(from);
        Type(key);
        EXPECT_EQ(Field.GetText(), to) << from << key;
    }
}

TEST_F(DateControl, FollowsTheKeysInItsCalendar)
{
    // A month's turn cuts the day to the month's length and does not remember the old one: 31
    // March goes to 28 February and then to 28 January. Opening alone already turns 30 February
    // into the 28th, and blank or unreadable text into today.
    const struct {
        const char* From;
        std::vector<Qt::Key> Keys;
        const char* To;
    } cases[] = {
        {"013126", {Qt::Key_Right}, "020126"},
        {"010126", {Qt::Key_Left}, "123125"},
        {"030326", {Qt::Key_Up}, "022426"},
        {"122899", {Qt::Key_Down}, "010400"},
        {"013124", {Qt::Key_PageDown}, "022924"},
        {"033126", {Qt::Key_PageUp, Qt::Key_PageUp}, "012826"},
        {"122850", {Qt::Key_PageDown, Qt::Key_Down}, "122850"},
        {"023026", {}, "022826"},
        {"      ", {}, "031026"},
        {"99\xE9-9x", {}, "031026"},
    };
    for (const auto& [from, keys, to] : cases) {
        OpenOn(from);
        PressAll(keys);
        Press(Qt::Key_Escape);
        EXPECT_EQ(Field.GetText(), to) << from;
        EXPECT_FALSE(OpenPopup());
        EXPECT_TRUE(Field.hasFocus());
    }
}

TEST_F(DateControl, ItsCalendarHasTheWeekdaysOfTheYearThatIsStored)
{
    // 20 March is a Friday in 2026, but a Saturday in 1926.
    Field.SetText("031526");
    Dialog.ClickDropButton();
    // March 2026 begins on a Sunday, so row 2 holds the 15th to the 21st.
    PickInPopup(DayCell(Friday, 2));
    EXPECT_EQ(Field.GetText(), "032026");

    // Typing starts again at the month after a pick.
    Type("12");
    EXPECT_EQ(Field.GetText(), "122026");
}

TEST_F(DateControl, ButtonsTurnTheMonthAndAClickOnNoDayKeepsTheDay)
{
    OpenOn("031526");
    ClickButton(*OpenPopup(), ">>");
    ClickButton(*OpenPopup(), ">>");
    ClickButton(*OpenPopup(), "<<");
    // April 2026 begins on a Wednesday, which leaves the first row's Sunday empty.
    PickInPopup(DayCell(Sunday, 0));
    EXPECT_EQ(Field.GetText(), "041526");
}

TEST_F(DateControl, TabClosesTheCalendarAndMovesOn)
{
    OpenOn("031526");
    Press(Qt::Key_Tab);
    EXPECT_FALSE(OpenPopup());
    EXPECT_TRUE(Dialog.After.hasFocus());

    // Tab has taken the focus to the next control, and the key that opens the calendar needs it
    // back here.
    Field.setFocus();
    OpenOn("031526");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Dialog.Before.hasFocus());
}

TEST_F(DateControl, OpensAboveItselfAtTheFootOfTheScreen)
{
    const QRect screen = Dialog.screen()->availableGeometry();
    // Leaves about 100 pixels below the dialog's top, too few for the calendar to open downwards.
    Dialog.move(screen.right() - 100, screen.bottom() - 100);
    OpenOn("031526");
    EXPECT_TRUE(screen.contains(OpenPopup()->geometry()));
    EXPECT_LT(OpenPopup()->geometry().bottom(), Field.mapToGlobal(QPoint(0, 0)).y());
}

} // namespace
