/*
 * Loads small settings files, changes some entries and compares the saved text byte for byte.
 * Expected are lookups that ignore case, lines that stay as they were unless they are addressed,
 * and a refusal to save over a file that could not be read.
 */
#include "platform/os/Profile.h"

#include "tests/support/plain/FailingSystem.h"
#include "tests/support/plain/Sandbox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Profile, MatchesWithoutCaseAndKeepsOrderAndValues)
{
    const TempDirectory directory;
    // The sample mixes both line ends and has a key before any section. The blank after "d"
    // belongs to the value.
    WriteFile(directory / "a.ini", "Stray=1\n[Files]\r\nzeta=a, \"b\"\\c=d \r\n; note=1\nAlpha =\n[Other]\nlast=x");
    const Profile profile(directory / "a.ini");

    EXPECT_THAT(profile.Keys("FILES"), ElementsAre("zeta", "Alpha"));
    EXPECT_EQ(profile.Get("files", "ZETA"), "a, \"b\"\\c=d ");
    // A key that is present but empty gives "", not the fallback.
    EXPECT_EQ(profile.Get("Files", "alpha", "fallback"), "");
    EXPECT_EQ(profile.Get("Files", "last", "fallback"), "fallback");
    EXPECT_EQ(profile.Get("Other", "last"), "x");
}

TEST(Profile, ChangesOnlyTheLinesItIsToldTo)
{
    const TempDirectory directory;
    WriteFile(directory / "a.ini", "; Mine\n[One]\nKey=1\nnonsense\n\n[Gone]\nA=1\n[Two]\nB=2");
    Profile profile(directory / "a.ini");

    profile.Set("one", "KEY", "changed");
    profile.Set("One", "Added", "yes");
    profile.Set("New", "Path", "line\n[Two]");
    profile.RemoveSection("gone");

    ASSERT_TRUE(profile.Save());
    // The added key goes after the last line that is not blank, so the gap before the next section
    // stays. The value with a line break is stored empty, so it cannot start a second [Two].
    EXPECT_EQ(ReadFile(directory / "a.ini"),
              "; Mine\n[One]\nKey=changed\nnonsense\nAdded=yes\n\n[Two]\nB=2\n[New]\nPath=\n");
}

TEST(Profile, AFileThatCouldNotBeReadIsNotOverwritten)
{
    const TempDirectory directory;
    WriteFile(directory / "a.ini", "[Kept]\n");
    // Only the first call fails, which is the constructor's read. Writing would work again, so
    // Save has to refuse by itself.
    const FailingSystem system(0, FailingSystem::Failure::Once);
    Profile profile(directory / "a.ini");

    profile.Set("New", "Key", "1");

    EXPECT_FALSE(profile.Save());
    EXPECT_EQ(ReadFile(directory / "a.ini"), "[Kept]\n");
}

TEST(Profile, ReadsPastAByteOrderMarkAndKeepsIt)
{
    const TempDirectory directory;
    // The mark stands right before the bracket, so the section is found only if the mark is
    // skipped.
    WriteFile(directory / "a.ini", "\xEF\xBB\xBF[Application]\r\nName=Dayloom\r\n");
    Profile profile(directory / "a.ini");

    EXPECT_EQ(profile.Get("Application", "Name"), "Dayloom");
    profile.Set("Application", "Name", "Other");
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(ReadFile(directory / "a.ini"), "\xEF\xBB\xBF[Application]\r\nName=Other\r\n");
}
