/*
 * Runs the hint, welcome and about dialogs and answers them with clicks and keys. WithModal takes
 * the call that blocks in a dialog and the work to be done on that dialog meanwhile. The settings
 * lie in a file of a temporary directory, and the scripted desktop records which help topics were
 * asked for.
 */
#include "app/hints/AboutBox.h"
#include "app/hints/HintHelper.h"
#include "app/hints/WelcomeDlg.h"
#include "platform/ui/Modal.h"
#include "store/settings/SysPrefs.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/ui/Widgets.h"

#include <QLabel>
#include <QRadioButton>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class HintDialogs : public testing::Test {
protected:
    // Reads the file anew, so it tells what has been written and not what Settings holds in
    // memory.
    TSysPrefs Stored() const { return TSysPrefs(Settings.FileName); }

    int Welcome(const Path& lastFile, const std::function<void(QWidget&)>& work)
    {
        // Starts at -1, so that a dialog that never returned is not taken for a cancelled one,
        // which gives 0.
        int result = -1;
        WithModal([&] { result = TWelcomeDlg(nullptr, Settings, lastFile).exec(); }, work);
        return result;
    }

    // Settings needs the directory for its file and Helper needs Settings, so this order must
    // stay.
    TempDirectory Directory;
    TSysPrefs Settings{Directory / "dayloom.ini"};
    THintHelper Helper{Settings};
    ScriptedDesktop Screen;
};

} // namespace

// In these tests a hint that is not expected would block in its dialog.
TEST_F(HintDialogs, EachHintComesOnceAndLeadsToItsTopic)
{
    WithModal([&] { Helper.ShowHint(Hint::Weekly, nullptr); },
              [](QWidget& dialog) {
                  const QString text = Child<QLabel>(dialog, "hintText").text();
                  EXPECT_TRUE(text.startsWith("The weekly calendar") && text.endsWith("to edit or delete it."));
                  ClickButton(dialog, "Details...");
                  EXPECT_TRUE(dialog.isVisible());
                  ClickButton(dialog, "Close");
              });
    EXPECT_THAT(Screen.Topics, ElementsAre(HelpTopic::WeeklyCalendar));
    EXPECT_TRUE(Settings.Hints);

    Helper.ShowHint(Hint::Weekly, nullptr);
    Helper.ShowHint(Hint::None, nullptr);
}

TEST_F(HintDialogs, TheSharedCalendarsHintSendsTheUserToTheFilterWhereItIs)
{
    WithModal([&] { Helper.ShowHint(Hint::SharedCalendars, nullptr); },
              [](QWidget& dialog) {
                  const QString text = Child<QLabel>(dialog, "hintText").text();
                  EXPECT_TRUE(text.contains("use the \"Edit...Filter\" menu item")) << text.toStdString();
                  EXPECT_FALSE(text.contains("File Settings"));
                  ClickButton(dialog, "Close");
              });
}

TEST_F(HintDialogs, StoppingHintsIsStoredAtOnceHoweverTheHintIsClosed)
{
    WithModal([&] { Helper.ShowHint(Hint::Filter, nullptr); },
              [](QWidget& dialog) {
                  // Escape does not take this choice back, unlike Cancel in the welcome dialog.
                  ClickButton(dialog, "Stop Showing Hints");
                  Press(Qt::Key_Escape);
              });
    EXPECT_FALSE(Stored().Hints);
    // This hint has not been shown yet in this test, so it is the stored choice that keeps it
    // away.
    Helper.ShowHint(Hint::Monthly, nullptr);
}

TEST_F(HintDialogs, WelcomeProposesTheLastFileOrElseANewOne)
{
    const auto withoutLastFile = [](QWidget& dialog) {
        EXPECT_FALSE(Child(dialog, "reopen").isEnabled());
        Press(Qt::Key_Return);
    };
    EXPECT_EQ(Welcome({}, withoutLastFile), TWelcomeDlg::CreateNew);

    const auto withLongPath = [](QWidget& dialog) {
        // The name R&D.DLM appears with a doubled ampersand, since a single one would mark a
        // mnemonic in the text of a Qt button. The path of more than 250 characters loses its
        // middle and keeps both ends.
        const QString text = Child<QRadioButton>(dialog, "reopen").text();
        EXPECT_TRUE(text.startsWith("&Reopen last file:/home/") && text.endsWith("/R&&D.DLM"));
        EXPECT_LT(text.size(), 100);
        Press(Qt::Key_Return);
    };
    EXPECT_EQ(Welcome(Path("/home") / std::string(250, 'x') / "R&D.DLM", withLongPath), TWelcomeDlg::Reopen);
}

TEST_F(HintDialogs, WelcomeStoresItsSwitchesOnlyWithOk)
{
    const auto changeAllThen = [](const char* button) {
        return [button](QWidget& dialog) {
            for (const char* text : {"Open an existing calendar.", "Show hints", "Show Welcome Dialog", "Help", button})
                ClickButton(dialog, text);
        };
    };
    EXPECT_EQ(Welcome("/a.DLM", changeAllThen("Cancel")), QDialog::Rejected);
    EXPECT_TRUE(Settings.Hints && Settings.WelcomeDialog);
    // Checked before the second run, which clicks Help again.
    EXPECT_THAT(Screen.Topics, ElementsAre(HelpTopic::Welcome));

    // Cancel left both switches on, so the same clicks turn them off here. Had it kept the
    // changes, they would now be on again.
    EXPECT_EQ(Welcome("/a.DLM", changeAllThen("OK")), TWelcomeDlg::OpenExisting);
    EXPECT_FALSE(Stored().Hints || Stored().WelcomeDialog);
}

TEST_F(HintDialogs, OkClosesTheAboutBox)
{
    WithModal([] { ShowAboutBox(nullptr); }, [](QWidget& box) { ClickButton(box, "OK"); });
}

// The control with the keyboard looks, from the first frame, as it does once a key has moved the focus away and back.
TEST_F(HintDialogs, ShowWhereTheKeyboardIsFromTheirFirstFrame)
{
    const auto markedAtOnce = [](QWidget& dialog) {
        QWidget* focused = dialog.focusWidget();
        ASSERT_TRUE(focused);
        // Taken before any key is pressed, since a Qt style may draw the focus differently once
        // the keyboard has moved it.
        const QImage first = focused->grab().toImage();
        Press(Qt::Key_Tab);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(dialog.focusWidget(), focused);
        EXPECT_EQ(focused->grab().toImage(), first) << focused->metaObject()->className();
        Press(Qt::Key_Escape);
    };
    WithModal([&] { Helper.ShowHint(Hint::Weekly, nullptr); }, markedAtOnce);
    WithModal(
        [&] {
            TWelcomeDlg welcome(nullptr, Settings, {});
            RunModal(welcome);
        },
        markedAtOnce);
}
