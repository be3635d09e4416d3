#include "platform/os/FileReplacement.h"

#include "tests/support/plain/FailingSystem.h"
#include "tests/support/plain/Sandbox.h"

#include <gmock/gmock.h>

using testing::AnyOf;
using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(FileReplacement, KeepsPermissionsAndFollowsALink)
{
    const TempDirectory directory;
    const auto permissions = fs::perms::owner_all | fs::perms::group_read;
    WriteFile(directory / "real", "old");
    fs::permissions(directory / "real", permissions);
    fs::create_symlink("real", directory / "link");

    ASSERT_TRUE(ReplaceFile(directory / "link", "new"));

    EXPECT_TRUE(fs::is_symlink(directory / "link"));
    EXPECT_EQ(ReadFile(directory / "real"), "new");
    EXPECT_EQ(fs::status(directory / "real").permissions(), permissions);
    EXPECT_THAT(directory.Entries(), ElementsAre("link", "real"));
}

TEST(FileReplacement, LeavesTheOldOrTheNewWhicheverCallFails)
{
    for (int call = 0;; ++call) {
        const TempDirectory directory;
        WriteFile(directory / "file", "old");
        const FailingSystem system(call, FailingSystem::Failure::Once);

        const bool replaced = ReplaceFile(directory / "file", "new");

        EXPECT_THAT(ReadFile(directory / "file"), AnyOf("new", replaced ? "new" : "old")) << "call " << call;
        EXPECT_THAT(directory.Entries(), ElementsAre("file")) << "call " << call;
        if (!system.HasFailed())
            break;
    }
}

TEST(FileReplacement, APipeIsNeitherReadNorReplaced)
{
    const TempDirectory directory;
    ASSERT_EQ(::mkfifo((directory / "pipe").c_str(), S_IRWXU), 0);

    EXPECT_FALSE(ReadWholeFile(directory / "pipe"));
    EXPECT_FALSE(ReplaceFile(directory / "pipe", "new"));
    EXPECT_TRUE(fs::is_fifo(directory / "pipe"));
}
