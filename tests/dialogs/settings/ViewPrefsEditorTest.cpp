/*
 * Drives the four-page file settings sheet and checks the view preferences it hands back, then
 * paints the colour scheme sample on a recording canvas. The free helpers turn pages and work
 * single controls, and ChangeEveryPage strings them together for the tests of OK and Cancel. Edit
 * runs such steps inside the modal sheet and closes it with a named button. Several tests turn
 * four pages at once, which goes all the way round, to show that a page keeps its state after
 * being left and shown again.
 */
#include "dialogs/settings/ViewPrefsEditor.h"

#include "dialogs/controls/ColorControl.h"
#include "dialogs/settings/ColorSchemeCtrl.h"
#include "tests/support/ui/RecordingCanvas.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/ui/Widgets.h"
#include "tests/support/views/RecordingHost.h"
#include "views/settings/ViewPrefs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>

namespace {

void TurnPages(int count)
{
    for (int turned = 0; turned < count; ++turned)
        Press(Qt::Key_PageDown, Qt::ControlModifier);
}

void ClickRow(QListWidget& list, int row)
{
    // visualItemRect gives viewport coordinates, so the row must be scrolled into view first or
    // the click would miss it.
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(row)).topLeft() + QPoint(4, 4));
}

void Retype(Qt::Key mnemonic, const QString& text)
{
    Press(mnemonic, Qt::AltModifier);
    // Selects the old text so that typing replaces it rather than adding to it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(text);
}

void MoveColor(Qt::Key arrow)
{
    Press(Qt::Key_C, Qt::AltModifier);
    // Opens the colour control's list. The arrow then moves within that list and Return picks from
    // it, leaving the sheet itself open.
    Press(Qt::Key_Down, Qt::AltModifier);
    Press(arrow);
    Press(Qt::Key_Return);
}

// Starts on the first page and ends on the fourth, so three pages have already been left when the
// sheet is closed.
void ChangeEveryPage(QWidget& sheet)
{
    for (const char* text :
         {"Include Weekends on Calendar", "Overlap Events on Grid", "Horizontal", "by Completion Date"})
        ClickButton(sheet, text);
    TurnPages(1);
    QTest::mouseClick(&Child(sheet, "shadowed"), Qt::LeftButton);
    ClickButton(sheet, "No Wrap");
    TurnPages(1);
    // Chooses which part of the scheme the colour control edits; this one is the last entry of
    // Colors.
    ClickButton(sheet, "Lines");
    MoveColor(Qt::Key_Right);
    TurnPages(1);
    Retype(Qt::Key_S, "Café");
}

class FileSettings : public testing::Test {
protected:
    void Edit(const std::function<void(QWidget&)>& work, const char* closingButton = "OK")
    {
        WithModal([this] { EditFileSettings(Prefs, Host, nullptr); },
                  [&](QWidget& sheet) {
                      work(sheet);
                      ClickButton(sheet, closingButton);
                  });
    }

    ScriptedDesktop User;
    RecordingHost Host;
    // Handed to the editor directly, apart from the settings that Host carries.
    TViewPrefs Prefs;
};

TEST_F(FileSettings, OkKeepsTheChangesOfEveryPageAndNothingElse)
{
    // No step of ChangeEveryPage touches this flag, so it must come through OK unchanged. It is
    // set before the copy so that the expected value has it too.
    Prefs.ShowActions = false;
    TViewPrefs expected = Prefs;
    // Choosing one option of a group clears its neighbour: sorting by completion date turns
    // SortByPriority off, and the shadowed style turns PhaseStyle3 off.
    expected.Weekends = expected.OverlapEvents = expected.SortByPriority = false;
    expected.Horizontal = expected.SortByDate = expected.PhaseStyle2 = true;
    expected.PhaseStyle3 = expected.WordWrap = false;
    expected.Colors.back() = 15;
    // The typed é is stored as the single byte E9, not as two bytes of UTF-8.
    expected.Title(TitleSet::Monthly, TitleLine::Subtitle) = "Caf\xE9";

    Edit(ChangeEveryPage);
    EXPECT_EQ(Prefs, expected);
    EXPECT_FALSE(Prefs.ShowActions);
    EXPECT_THAT(Host.Posted, testing::ElementsAre(UserMessage{WM_SETTINGS_CHANGED}));
}

TEST_F(FileSettings, CancelForgetsThePagesAlreadyLeftToo)
{
    Edit(ChangeEveryPage, "Cancel");
    EXPECT_EQ(Prefs, TViewPrefs());
    // Unlike the program settings sheet, this one posts nothing when cancelled.
    EXPECT_TRUE(Host.Posted.empty());
}

TEST_F(FileSettings, LookingAtThePagesChangesNothingEvenInADamagedFile)
{
    // Values the controls cannot show as they are: a negative colour index, cleared option flags
    // and, below, a title with a line break for a single-line field. Showing a page must not write
    // a corrected value back.
    Prefs.Colors = {-3, 500, 7, 39, 7, 23, 48};
    Prefs.SortByPriority = Prefs.PhaseStyle3 = false;
    Prefs.Titles[0] = "Two\r\nlines";
    const TViewPrefs before = Prefs;
    Edit([](QWidget& sheet) {
        // Two full rounds, so each page is filled, left and then filled again from what it gave
        // back.
        TurnPages(8);
        ClickButton(sheet, "Help");
    });
    EXPECT_EQ(Prefs, before);
    EXPECT_THAT(User.Topics, testing::ElementsAre(HelpTopic::FileSettings));
}

TEST_F(FileSettings, AFaceThatIsNotInstalledIsKeptUntilAnotherIsPicked)
{
    // A beginning of "Liberation Sans", so a list that matched by prefix would wrongly select that
    // face and store it.
    Prefs.FaceName = "Liberation S";
    Edit([](QWidget&) {
        TurnPages(1);
        Press(Qt::Key_F, Qt::AltModifier);
    });
    EXPECT_EQ(Prefs.FaceName, "Liberation S");

    Edit([](QWidget& sheet) {
        TurnPages(1);
        auto& faces = Child<QListWidget>(sheet, "fontList");
        // Looks the row up by exact name, so the test needs this face to be in the list.
        ClickRow(faces, faces.row(faces.findItems("Liberation Sans", Qt::MatchExactly).value(0)));
        TurnPages(4);
        // Guards front() below. A failure returns only from this callback, after which Edit still
        // clicks OK and the sheet closes.
        ASSERT_EQ(faces.selectedItems().size(), 1);
        EXPECT_EQ(faces.selectedItems().front()->text(), "Liberation Sans");
    });
    EXPECT_EQ(Prefs.FaceName, "Liberation Sans");
}

TEST_F(FileSettings, TheDefaultFaceCanBePickedWhetherOrNotItIsInstalled)
{
    Prefs.FaceName = "Liberation Sans";
    Edit([](QWidget&) {
        TurnPages(1);
        Press(Qt::Key_F, Qt::AltModifier);
        // The list's keyboard search picks the face from these first letters.
        Type("Times N");
    });
    EXPECT_EQ(Prefs.FaceName, "Times New Roman");
}

TEST_F(FileSettings, ASchemeReplacesTheColorsAndTheFirstEntryBringsThemBack)
{
    const SchemeColors own = {1, 2, 3, 4, 5, 6, 7};
    Prefs.Colors = own;
    Edit([&](QWidget& sheet) {
        auto& schemes = Child<QListWidget>(sheet, "schemeList");
        const auto& sample = static_cast<TColorSchemeCtrl&>(Child(sheet, "sample"));
        TurnPages(2);
        // Moves the first colour from 1 to 2, as the sample shows after a full round of the pages.
        MoveColor(Qt::Key_Down);
        TurnPages(4);
        EXPECT_EQ(sample.GetColors().front(), 2);
        ClickRow(schemes, 0);
        // The first row restores the colours the sheet was opened with, so the front is 1 again
        // and not the 2 picked a moment ago.
        EXPECT_EQ(sample.GetColors(), own);

        ClickButton(sheet, "Fill");
        ClickRow(schemes, 2);
        // The part chosen before the scheme stays chosen, and the colour control follows the
        // scheme's value for it.
        EXPECT_EQ(Child<TColorControl>(sheet, "color").GetIndex(), 28);
        TurnPages(4);
    });
    // Row 0 stands for the user's own colours, so row 2 corresponds to scheme number 2. The last
    // round of pages must not undo the choice.
    EXPECT_EQ(Prefs.Colors, *TColorSet().GetSchemeColors(2));
}

TEST_F(FileSettings, EachViewKeepsItsOwnTitles)
{
    TViewPrefs expected;
    // The field takes 39 characters, so of the 45 typed below the last six are lost.
    expected.Title(TitleSet::Weekly, TitleLine::Title) = std::string(39, 'w');
    expected.Title(TitleSet::Daily, TitleLine::Subtitle) = "daily";
    expected.Title(TitleSet::ActionList, TitleLine::Title) = "to do";

    Edit([](QWidget& sheet) {
        TurnPages(3);
        ClickButton(sheet, "Weekly");
        Retype(Qt::Key_T, QString(45, 'w'));
        Child(sheet, "weekly").setFocus();
        // An arrow key moves the choice within the radio group, here from Weekly to Daily. The
        // title fields must switch with it just as they do after a click.
        Press(Qt::Key_Down);
        Retype(Qt::Key_S, "daily");
        TurnPages(4);
        // Coming back to the page selects the monthly view again, with its untouched title, while
        // the weekly and daily texts are kept.
        EXPECT_TRUE(Child<QRadioButton>(sheet, "monthly").isChecked());
        EXPECT_EQ(Child<QLineEdit>(sheet, "title").text(), "Calendar for %m1, %y1");
        ClickButton(sheet, "Action List");
        Retype(Qt::Key_T, "to do");
    });
    EXPECT_EQ(Prefs.Titles, expected.Titles);
}

TEST(ColorSchemeCtrl, DrawsEachPartInItsRolesColor)
{
    TColorSchemeCtrl sample;
    // Seven different indices, so a filled box can be traced to exactly one part.
    sample.SetColors({10, 11, 12, 13, 14, 15, 16});
    RecordingCanvas canvas;
    sample.Paint(canvas);

    using testing::ElementsAre;
    const auto boxesOf = [&](int index) { return canvas.BoxesFilledWith(TColorSet::PaletteEntry(index)); };
    const TRect day = {0, 0, sample.width(), sample.height()};
    EXPECT_THAT(boxesOf(10), ElementsAre(day));
    EXPECT_THAT(boxesOf(11), ElementsAre(day.WithHeight(20)));
    // The phase bar lies 5 to the left of and 4 above the box in colour 15, which shows as its
    // shadow. Both boxes are 20 high.
    EXPECT_THAT(boxesOf(13), ElementsAre(TRect{0, day.Bottom - 24, day.Right - 5, day.Bottom - 4}));
    EXPECT_THAT(boxesOf(15), ElementsAre(TRect{5, day.Bottom - 20, day.Right, day.Bottom}));
    EXPECT_THAT(canvas.Strings(), ElementsAre("Monday", "10", "08:00a Sample Event", "Phase"));
}

TEST(ColorSchemeCtrl, WritesInTheTextColourOnlyWhereTheViewsWould)
{
    const Color text = TColorSet::PaletteEntry(39);
    const struct {
        const char* Scheme;
        SchemeColors Colors;
        Color Monday;
        Color Phase;
        Color Day;
    } cases[] = {
        {"Black and White", {47, 31, 7, 39, 7, 23, 7}, Black, Black, Black},
        {"Forest", {3, 10, 7, 31, 39, 26, 7}, Black, Black, White},
        {"Desert", {0, 17, 7, 31, 39, 33, 7}, Black, Black, text},
        {"Majesty", {6, 22, 7, 31, 39, 38, 7}, Black, Black, text},
        {"Nightmare", {7, 8, 39, 31, 39, 31, 39}, text, Black, text},
    };
    for (const auto& [scheme, colors, monday, phase, day] : cases) {
        SCOPED_TRACE(scheme);
        TColorSchemeCtrl sample;
        sample.SetColors(colors);
        RecordingCanvas canvas;
        sample.Paint(canvas);
        EXPECT_EQ(canvas.Find("Monday").Ink, monday);
        EXPECT_EQ(canvas.Find("Phase").Ink, phase);
        EXPECT_EQ(canvas.Find("10").Ink, day);
    }
}

} // namespace
