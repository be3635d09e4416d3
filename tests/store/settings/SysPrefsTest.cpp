#include "store/settings/SysPrefs.h"

#include "tests/support/plain/Sandbox.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class SysPrefs : public testing::Test {
protected:
    TempDirectory Directory;
    Path Settings = Directory / "dayloom.ini";
};

} // namespace

TEST_F(SysPrefs, TheDefaultsAreWrittenAtTheEndBesideWhatOthersWroteMeanwhile)
{
    {
        const TSysPrefs prefs(Settings);
        WriteFile(Settings, "[Window]\nState=1\n");
    }
    EXPECT_EQ(ReadFile(Settings),
              "[Window]\nState=1\n[Prefs]\nMinutes=15\nSettings=103\nTop=0.5\nLeft=0.5\nBottom=0.5\nRight=0.5\n");
}

TEST_F(SysPrefs, ReadsEachKeyUpToItsLength)
{
    WriteFile(Settings, "[prefs]\nMinutes=1234\nSettings=24\nTop=1.259\nLeft= 2\nBottom=.75\nRight=3\n");
    const TSysPrefs prefs(Settings);

    EXPECT_EQ(prefs.GetAlarmMinutes(), 123);
    EXPECT_TRUE(prefs.MilitaryTime);
    EXPECT_FALSE(prefs.BalloonHelp || prefs.Alarms || prefs.SaveSetupOnExit || prefs.Hints || prefs.WelcomeDialog);
    EXPECT_EQ(prefs.GetTopMargin(), 1.25);
    EXPECT_EQ(prefs.GetLeftMargin(), 2);
    EXPECT_EQ(prefs.GetBottomMargin(), 0.75);
    EXPECT_EQ(prefs.GetRightMargin(), 3);
    prefs.Save();
    EXPECT_THAT(ReadFile(Settings), HasSubstr("Settings=8\n"));
}

TEST_F(SysPrefs, AMarginThatIsNoFiniteNumberIsZero)
{
    TSysPrefs prefs(Settings);
    for (const char* text : {"", "wide", "inf", "nan"}) {
        prefs.TopMargin = text;
        EXPECT_EQ(prefs.GetTopMargin(), 0) << text;
    }
}

TEST_F(SysPrefs, TurningSavingOffIsStoredButNothingElse)
{
    {
        TSysPrefs prefs(Settings);
        prefs.SetHints(false);
        prefs.SaveSetupOnExit = false;
        prefs.MilitaryTime = true;
        prefs.TopMargin = "2";
    }
    const TSysPrefs prefs(Settings);
    EXPECT_FALSE(prefs.SaveSetupOnExit);
    EXPECT_FALSE(prefs.Hints);
    EXPECT_FALSE(prefs.MilitaryTime);
    EXPECT_EQ(prefs.TopMargin, "0.5");
}
