#include "platform/os/FileReplacement.h"

#include "tests/support/plain/FailingSystem.h"
#include "tests/support/plain/Sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::AnyOf;
using testing::ElementsAre;
using testing::SizeIs;
namespace fs = std::filesystem;

namespace {

// A file system that cannot make a file without a name.
class WithoutUnnamedFiles : public SystemCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override
    {
        // O_TMPFILE contains the bits of O_DIRECTORY, so the whole mask is compared. Testing for
        // any common bit would refuse plain directory opens too.
        if ((flags & O_TMPFILE) == O_TMPFILE) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return SystemCalls::Open(path, flags, mode);
    }

private:
    Override Installed{*this};
};

// A process that has begun to replace a file, and is half way through writing it until it is killed.
class Replacing {
public:
    explicit Replacing(const Path& target)
    {
        // The child sends one byte once its data is appended, and the parent blocks until then, so
        // the constructor returns only when the replacement is truly under way.
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        Process = ::fork();
        // The child must never return into the test runner. It sleeps until it is killed, with the
        // replacement still open.
        if (Process == 0) {
            std::optional<FileReplacement> replacement = FileReplacement::Begin(target);
            const char began = replacement && replacement->Append(std::string(100'000, 'x')) ? 'y' : 'n';
            std::ignore = ::write(ready[1], &began, 1);
            ::pause();
            ::_exit(0);
        }
        // Starting from 'n' makes a failed read fail the second check as well.
        char began = 'n';
        EXPECT_EQ(::read(ready[0], &began, 1), 1);
        EXPECT_EQ(began, 'y');
        ::close(ready[0]);
        ::close(ready[1]);
    }

    ~Replacing() { Kill(); }

    void Kill()
    {
        // The test for a positive id matters: kill would take 0 as the whole process group, and
        // -1, from a failed fork, as every process it may signal. SIGKILL leaves the child no
        // chance to clean up, and waitpid makes sure that it is gone.
        if (Process > 0 && ::kill(Process, SIGKILL) == 0)
            ::waitpid(Process, nullptr, 0);
        // Makes the destructor's call do nothing after an explicit kill.
        Process = 0;
    }

private:
    pid_t Process = 0;
};

} // namespace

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
    // Fails the first system call, then the second, and so on. The loop ends with the first round
    // in which no call was left to fail.
    for (int call = 0;; ++call) {
        const TempDirectory directory;
        WriteFile(directory / "file", "old");
        const FailingSystem system(call, FailingSystem::Failure::Once);

        const bool replaced = ReplaceFile(directory / "file", "new");

        // Success must mean the new text. A reported failure allows either, since the call that
        // failed may have come after the new file was in place.
        EXPECT_THAT(ReadFile(directory / "file"), AnyOf("new", replaced ? "new" : "old")) << "call " << call;
        EXPECT_THAT(directory.Entries(), ElementsAre("file")) << "call " << call;
        if (!system.HasFailed())
            break;
    }
}

TEST(FileReplacement, APipeIsNeitherReadNorReplaced)
{
    const TempDirectory directory;
    // Opening a pipe in the ordinary way waits for a writer, so a lost check would show up as a
    // hang.
    ASSERT_EQ(::mkfifo((directory / "pipe").c_str(), S_IRWXU), 0);

    EXPECT_FALSE(ReadWholeFile(directory / "pipe"));
    EXPECT_FALSE(ReplaceFile(directory / "pipe", "new"));
    EXPECT_TRUE(fs::is_fifo(directory / "pipe"));
}

TEST(FileReplacement, NoTemporaryFileOutlivesAKilledProcess)
{
    for (const bool hasUnnamedFiles : {true, false}) {
        SCOPED_TRACE(hasUnnamedFiles ? "unnamed files" : "named files");
        const TempDirectory directory;
        WriteFile(directory / "file", "old");
        // Empty in the first round. In the second it must be set up before the fork, so that the
        // child inherits it.
        std::optional<WithoutUnnamedFiles> system;
        if (!hasUnnamedFiles)
            system.emplace();

        Replacing killed(directory / "file");
        // A file that is still being written is not taken for a stale one.
        ASSERT_TRUE(ReplaceFile(directory / "other", "new"));
        // An unnamed file does not show in the directory, which leaves "file" and "other". A named
        // one is the third entry.
        EXPECT_THAT(directory.Entries(), SizeIs(hasUnnamedFiles ? 2 : 3));
        killed.Kill();

        if (!hasUnnamedFiles) {
            // With named files, the killed process leaves one behind, and the next replacement in
            // the same directory has to remove it.
            ASSERT_TRUE(ReplaceFile(directory / "other", "newer"));
        }
        EXPECT_THAT(directory.Entries(), ElementsAre("file", "other"));
        EXPECT_EQ(ReadFile(directory / "file"), "old");
    }
}
