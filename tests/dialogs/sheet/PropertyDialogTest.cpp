/*
 * Checks the property sheet's keyboard handling, page changes, data transfer and scrolling tab
 * strip, using a small sheet of sample pages. Each page is bound to a Values struct in the sheet,
 * so a test can see which edits were applied and which were dropped. Run shows the sheet modally,
 * performs the test's steps and returns the dialog's result. The steps must close the sheet
 * themselves, since Run does not.
 */
#include "dialogs/controls/CalendarLineEdit.h"
#include "dialogs/sheet/PropertyTab.h"
#include "dialogs/sheet/SettingsSheet.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/ui/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The starting values differ from what the tests enter, so a field that still reads "old" was not
// written.
struct Values {
    std::string Text = "old";
    bool Flag = false;
};

class SamplePage : public TPropertyPage {
public:
    SamplePage(const QString& name, Values& values)
        : Buffer(values)
    {
        // The names let Child find the widgets and let FocusAfterEach report where the focus is.
        // Both widgets exist by now, as their member initializers run before this body.
        Field->setObjectName(name + "Field");
        Box->setObjectName(name + "Box");
        auto* column = new QVBoxLayout(this);
        column->addWidget(Field);
        column->addWidget(Box);
    }

    // Serves both directions: the same two calls fill the controls from Buffer or store them back,
    // depending on the argument.
    void TransferData(TransferDirection direction) override
    {
        Transfer(direction, *Field, Buffer.Text);
        Transfer(direction, *Box, Buffer.Flag);
    }
    bool CanLeavePage() override { return MayBeLeft; }
    bool CanClose() override { return MayClose; }

    // Tests set these from outside to make the page refuse.
    bool MayBeLeft = true;
    bool MayClose = true;

private:
    // Only a reference, so the Values must stay in place while data is transferred.
    Values& Buffer;
    CalendarLineEdit* Field = new CalendarLineEdit(this);
    QCheckBox* Box = new QCheckBox("&Flag", this);
};

// Three pages, of which the second is disabled.
class SampleSheet : public SettingsSheet {
public:
    explicit SampleSheet(SheetStyle style)
        : SettingsSheet(nullptr, "Sample", HelpTopic::FileSettings, style)
    {
        AddPage("First", std::make_unique<SamplePage>("first", First));
        AddPage("Second", std::make_unique<SamplePage>("second", Second), false);
        AddPage("&Third", std::make_unique<SamplePage>("third", Third));
    }

    DialogCode Run(const std::function<void()>& work)
    {
        DialogCode code = Rejected;
        WithModal([&] { code = Execute(); }, [&](QWidget&) { work(); });
        return code;
    }

    TPropertyTab& Strip() const { return Child<TPropertyTab>(*this, "tabStrip"); }
    SamplePage& Page(int index) const { return static_cast<SamplePage&>(GetPage(index)); }
    // The area is in the strip's own coordinates, as the tab row reports it.
    void Click(const TRect& area) const { QTest::mouseClick(&Strip(), Qt::LeftButton, {}, ToQRect(area).center()); }

    Values First;
    Values Second;
    Values Third;
};

std::vector<std::string> FocusAfterEach(int presses, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    std::vector<std::string> names;
    for (int press = 0; press < presses; ++press) {
        // The focus is read after the press, so the starting widget is not in the list. Some
        // widget must hold the focus each time, because the result is used without a null check.
        Press(key, modifiers);
        names.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    return names;
}

} // namespace

TEST(PropertyDialog, TabGoesRoundStripPageAndButtons)
{
    SampleSheet sheet(PDS_CENTER);
    sheet.Run([&] {
        EXPECT_TRUE(sheet.Strip().hasFocus());
        // Six presses make a full circle: two controls, three buttons and the strip again.
        EXPECT_THAT(FocusAfterEach(6, Qt::Key_Tab),
                    ElementsAre("firstField", "firstBox", "okButton", "cancelButton", "helpButton", "tabStrip"));
        // The second tab is disabled, so one step lands on the third, and the way back passes
        // through that page's controls.
        Press(Qt::Key_Right);
        EXPECT_THAT(FocusAfterEach(6, Qt::Key_Backtab, Qt::ShiftModifier),
                    ElementsAre("helpButton", "cancelButton", "okButton", "thirdBox", "thirdField", "tabStrip"));
        Press(Qt::Key_Escape);
    });
}

TEST(PropertyDialog, KeysTurnThePagesPastDisabledOnesAndGoRound)
{
    SampleSheet sheet(PDS_FOCUSFIRSTPAGE);
    sheet.Run([&] {
        EXPECT_TRUE(Child(sheet, "firstField").hasFocus());
        // From the first page the next enabled one is the third, and the step after that wraps to
        // the first. Focus moves into the new page because it was inside the old one.
        EXPECT_THAT(FocusAfterEach(2, Qt::Key_PageDown, Qt::ControlModifier), ElementsAre("thirdField", "firstField"));
        EXPECT_THAT(FocusAfterEach(2, Qt::Key_PageUp, Qt::ControlModifier), ElementsAre("thirdField", "firstField"));
        EXPECT_THAT(FocusAfterEach(1, Qt::Key_PageDown), ElementsAre("firstField")) << "Only the strip takes this key";
        EXPECT_THAT(FocusAfterEach(1, Qt::Key_T, Qt::AltModifier), ElementsAre("thirdField"));

        sheet.Strip().setFocus();
        // Ctrl+Right does not turn the page: Alt+F on the next line still reaches the third page's
        // box.
        EXPECT_THAT(FocusAfterEach(1, Qt::Key_Right, Qt::ControlModifier), ElementsAre("tabStrip"));
        EXPECT_THAT(FocusAfterEach(1, Qt::Key_F, Qt::AltModifier), ElementsAre("thirdBox"));
        // Qt animates a click made through a mnemonic, so the box changes state only after a short
        // delay.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Child<QCheckBox>(sheet, "thirdBox").isChecked(); }));
        Press(Qt::Key_Escape);
    });
}

TEST(PropertyDialog, TheStyleDecidesWhenPagesAreApplied)
{
    const struct {
        SheetStyle Style;
        Qt::Key Key;
        const char* First;
        const char* Third;
    } cases[] = {
        {0, Qt::Key_Return, "one", "three"},
        {0, Qt::Key_Escape, "old", "old"},
        {PDS_ONEPAGEWINDOW, Qt::Key_Return, "one", "three"},
        {PDS_ONEPAGEWINDOW, Qt::Key_Escape, "one", "old"},
    };
    for (const auto& sample : cases) {
        SampleSheet sheet(sample.Style | PDS_FOCUSFIRSTPAGE);
        const auto code = sheet.Run([&] {
            Child<QLineEdit>(sheet, "firstField").setText("one");
            // Disabled tabs count too, so index 2 is the third page.
            sheet.Click(sheet.Strip().Tabs().TabRect(2));
            Type("three");
            Press(sample.Key);
        });
        EXPECT_EQ(code == QDialog::Accepted, sample.Key == Qt::Key_Return);
        EXPECT_EQ(sheet.First.Text, sample.First);
        EXPECT_EQ(sheet.Second.Text, "old") << "A page that was never shown";
        EXPECT_EQ(sheet.Third.Text, sample.Third);
    }
}

TEST(PropertyDialog, APageMayRefuseToBeClosedOrLeft)
{
    ScriptedDesktop desktop;
    SampleSheet sheet(0);
    sheet.Page(2).MayClose = false;
    sheet.Page(2).MayBeLeft = false;
    sheet.Run([&] {
        ClickButton(sheet, "Flag");
        ClickButton(sheet, "OK");
        // The refused OK brought forward the page that objected, although the user had not opened
        // it.
        EXPECT_TRUE(sheet.Page(2).isVisible());
        EXPECT_FALSE(sheet.PrevPage());
        ClickButton(sheet, "Help");
        // Cancel is not held up by MayClose or MayBeLeft.
        ClickButton(sheet, "Cancel");
    });
    // One page's refusal keeps the others from being stored too: the first page's box was ticked,
    // but its value never reached the struct.
    EXPECT_FALSE(sheet.First.Flag);
    EXPECT_THAT(desktop.Topics, ElementsAre(HelpTopic::FileSettings));
}

TEST(PropertyTab, TabsThatDoNotFitAreScrolled)
{
    SampleSheet sheet(0);
    Values more;
    // Adds pages 3 to 8, nine in all, which is more than the strip can show.
    for (int page = 0; page < 6; ++page)
        sheet.AddPage("Another page", std::make_unique<SamplePage>("more", more));
    sheet.Run([&] {
        // A reference to the live row, so later checks see the scrolled state.
        const TabRow& row = sheet.Strip().Tabs();
        EXPECT_EQ(row.Entries[0].Width, 64);
        EXPECT_TRUE(row.RightArrowActive() && !row.LeftArrowActive());

        sheet.Click(row.TabRect(1));
        sheet.Click(row.LeftArrow());
        EXPECT_EQ(sheet.Strip().CurrentIndex(), 0) << "Neither a disabled tab nor one behind an arrow takes a click";
        sheet.Click(row.RightArrow());
        // The arrow scrolls the row without changing the current page, which is still 0.
        EXPECT_EQ(row.FirstVisible, 2);

        // Going back from page 0 wraps to page 8. The strip must scroll until that tab fits
        // completely before the arrows.
        sheet.PrevPage();
        EXPECT_FALSE(row.TabRect(8).IsEmpty());
        EXPECT_LT(row.TabRect(8).Right, row.TabLimit());
        EXPECT_TRUE(row.LeftArrowActive() && !row.RightArrowActive());
        sheet.NextPage();
        EXPECT_EQ(row.FirstVisible, 0);
        Press(Qt::Key_Escape);
    });
}
