/*
 * Drives the program settings sheet with key presses and button clicks, then checks the flags and
 * strings left in the host's settings. Edit opens the sheet modally, runs the test's steps and
 * presses the closing key, so expectations written after Edit see the final state. The host
 * records posted messages, and the scripted desktop records help topics and beeps.
 */
#include "dialogs/settings/SysPrefsEditor.h"

#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/ui/Widgets.h"
#include "tests/support/views/RecordingHost.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class ProgramSettings : public testing::Test {
protected:
    void Edit(const std::function<void(QWidget&)>& work, Qt::Key closingKey)
    {
        WithModal([this] { EditProgramSettings(Prefs, Host, nullptr); },
                  [&](QWidget& sheet) {
                      work(sheet);
                      Press(closingKey);
                  });
    }

    std::vector<std::string> Numbers() const
    {
        // Same order in which TypeNumbers fills the fields, so one list can be compared with what
        // was typed.
        return {Prefs.AlarmMinutes, Prefs.TopMargin, Prefs.LeftMargin, Prefs.BottomMargin, Prefs.RightMargin};
    }

    static void TypeNumbers(QWidget&)
    {
        // Alt+E reaches the alarm minutes, and Ctrl+PageDown turns to the margins, where each Tab
        // moves on to the next field before typing.
        Press(Qt::Key_E, Qt::AltModifier);
        Type("1234");
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        for (const char* margin : {"0.125", "2", "3", "4"}) {
            Press(Qt::Key_Tab);
            Type(margin);
        }
    }

    ScriptedDesktop User;
    RecordingHost Host;
    // Refers into Host, so Host must stay declared above it.
    TSysPrefs& Prefs = Host.Settings;
};

TEST_F(ProgramSettings, EachBoxSwitchesItsOwnSetting)
{
    const std::pair<const char*, bool TSysPrefs::*> boxes[] = {
        {"Enable Balloon Help", &TSysPrefs::BalloonHelp},
        {"Enable Alarms", &TSysPrefs::Alarms},
        {"Save Setup on Exit", &TSysPrefs::SaveSetupOnExit},
        {"Display Military Time", &TSysPrefs::MilitaryTime},
        {"Enable Hints", &TSysPrefs::Hints},
        {"Welcome Dialog", &TSysPrefs::WelcomeDialog},
    };
    for (const auto& box : boxes) {
        // Read before each click, so the test holds whatever the setting's default is.
        const bool before = Prefs.*box.second;
        Edit([&](QWidget& sheet) { ClickButton(sheet, box.first); }, Qt::Key_Return);
        EXPECT_NE(Prefs.*box.second, before) << box.first;
    }
}

TEST_F(ProgramSettings, OkStoresTheNumbersOfBothPagesAsTyped)
{
    Edit(TypeNumbers, Qt::Key_Return);
    // The numbers are kept as text and cut to the field's length: "1234" ends as "123" and "0.125"
    // as "0.12", without rounding.
    EXPECT_THAT(Numbers(), ElementsAre("123", "0.12", "2", "3", "4"));
    EXPECT_THAT(Host.Posted, ElementsAre(UserMessage{WM_SETTINGS_CHANGED}));
}

TEST_F(ProgramSettings, CancelChangesNothingButStillTellsTheFrame)
{
    const std::vector<std::string> before = Numbers();
    Edit(
        [](QWidget& sheet) {
            TypeNumbers(sheet);
            ClickButton(sheet, "Help");
        },
        Qt::Key_Escape);
    EXPECT_EQ(Numbers(), before);
    EXPECT_THAT(Host.Posted, ElementsAre(UserMessage{WM_SETTINGS_CHANGED}));
    EXPECT_THAT(User.Topics, ElementsAre(HelpTopic::ProgramSettings));
}

// Alt+T chooses Top with its text selected; an Alt+C, looking for a Cancel that has no mnemonic, types nothing.
TEST_F(ProgramSettings, AnAltKeyThatNamesNoControlLeavesAMarginAsItWas)
{
    Edit(
        [](QWidget&) {
            Press(Qt::Key_PageDown, Qt::ControlModifier);
            // Top's text is selected at this point, so a stray letter from the next key would
            // replace "0.5". Alt+B and Alt+Q repeat this with another margin.
            Press(Qt::Key_T, Qt::AltModifier);
            Press(Qt::Key_C, Qt::AltModifier);
            Press(Qt::Key_B, Qt::AltModifier);
            Press(Qt::Key_Q, Qt::AltModifier);
        },
        Qt::Key_Return);
    EXPECT_THAT(Numbers(), ElementsAre("15", "0.5", "0.5", "0.5", "0.5"));
    EXPECT_EQ(User.Beeps, 0);
}

} // namespace
