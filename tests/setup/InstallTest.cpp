/*
 * Installs small made-up distributions into temporary folders and checks the files, message boxes,
 * progress and menu commands that result. Most tests write a script, run Install through the
 * fixture and compare the destination with what it held before. The classes derived from
 * SystemCalls stand in for a full, closed or limited disk, or raise a signal, for as long as an
 * object of them lives. The rule behind many of the tests is that an installation either succeeds
 * whole or leaves the destination as it was.
 */
#include "setup/steps/Install.h"

#include "setup/steps/SetupScript.h"
#include "tests/setup/SetupFixture.h"
#include "tests/support/plain/FailingSystem.h"

#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace testing;
namespace fs = std::filesystem;

namespace {

class Installation : public SetupTest {
protected:
    // Loads the script anew on each call, so a test can rewrite it between two installations.
    // Anything but Installed::No counts as success, which includes an installation whose menu
    // entries failed.
    bool InstallTo(const std::string& typed)
    {
        return Install(SetupScript::Load(Distribution.Root()).value(), typed, Progress, Menu) != Installed::No;
    }
    // Replaces the script by one with these file entries, one on each line in the form
    // name=description,compressed,overwrite.
    bool InstallFiles(const std::string& files)
    {
        WriteScript(files);
        return InstallTo(Destination.Root());
    }

    TempDirectory Destination;
    RecordingProgress Progress;
    RecordingConversation Menu;
};

// Every file system has this many free blocks of 4096 bytes, or cannot say.
class FixedFreeSpace : public SystemCalls {
public:
    explicit FixedFreeSpace(std::optional<uint64_t> blocks)
        : Blocks(blocks)
    {
    }

    // errno is set in both cases, but means something only with the result -1. An empty Blocks
    // thus turns into "Input/output error" in the message box.
    int FileSystemStatus(const char*, struct statvfs& status) override
    {
        status.f_frsize = 4096;
        status.f_bavail = Blocks.value_or(0);
        errno = EIO;
        return Blocks ? 0 : -1;
    }

private:
    std::optional<uint64_t> Blocks;
    // Declared last, so that Blocks has its value before the override begins, and the override
    // ends before Blocks is gone. The classes below keep the same order.
    Override Installed{*this};
};

// A file system that gives no file a second name, as one made for another system's disks.
class NoSecondNames : public SystemCalls {
public:
    int LinkPath(const char*, const char*) override
    {
        errno = EPERM;
        return -1;
    }

private:
    Override Installed{*this};
};

// A disk that says it has room, and then fills up after this many bytes, as when something else writes beside the
// installer.
class FillingDisk : public SystemCalls {
public:
    explicit FillingDisk(int64_t room)
        : Room(room)
    {
    }

    ssize_t Write(int descriptor, const void* bytes, size_t size, off_t offset) override
    {
        // The sizes differ in sign, and a plain comparison would turn a negative Room into a huge
        // number. A write that does not fit is refused whole and uses up nothing, so a smaller one
        // may still succeed after it.
        if (std::cmp_greater(size, Room)) {
            errno = ENOSPC;
            return -1;
        }
        Room -= static_cast<int64_t>(size);
        return SystemCalls::Write(descriptor, bytes, size, offset);
    }

private:
    int64_t Room;
    Override Installed{*this};
};

// A folder that takes nothing new, as one that the user may not write.
class ClosedFolder : public SystemCalls {
public:
    explicit ClosedFolder(Path folder)
        : Folder(std::move(folder))
    {
    }

    int Open(const char* path, int flags, mode_t mode) override
    {
        // O_TMPFILE contains the bit of O_DIRECTORY, so all its bits have to be compared: a test
        // for any of them would also refuse to open a folder for reading. A nameless file is
        // opened with the path of its folder, which is why IsInside accepts the folder itself.
        const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
        return creates && IsInside(path) ? Refuse() : SystemCalls::Open(path, flags, mode);
    }
    int MakeDirectory(const char* path) override
    {
        return IsInside(Path(path).parent_path()) ? Refuse() : SystemCalls::MakeDirectory(path);
    }

private:
    // Compares the paths as they are written, without resolving links, and reaches only the folder
    // and what lies directly in it.
    bool IsInside(const Path& path) const { return path == Folder || path.parent_path() == Folder; }
    static int Refuse()
    {
        errno = EACCES;
        return -1;
    }

    Path Folder;
    Override Installed{*this};
};

// Asks the program to stop, as a user at a terminal or a desktop that logs out would, at the third write.
class StoppingSystem : public SystemCalls {
public:
    explicit StoppingSystem(int signal)
        : Signal(signal)
    {
    }

    ssize_t Write(int descriptor, const void* bytes, size_t size, off_t offset) override
    {
        // The signal comes before the bytes are written. If a handler catches it and returns, the
        // write goes through as usual and the count has passed 3, so no second signal follows.
        if (++Writes == 3)
            std::raise(Signal);
        return SystemCalls::Write(descriptor, bytes, size, offset);
    }

private:
    int Signal;
    int Writes = 0;
    Override Installed{*this};
};

// Every file and folder below `root` with its content, to tell whether anything changed.
std::map<std::string, std::string> Contents(const Path& root)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root);
        // The link is asked for first, because is_directory follows links and would report a link
        // to a folder as a folder. A link is noted by its target, so a changed target shows even
        // if both targets have the same content.
        contents[name] = entry.is_symlink()     ? "-> " + fs::read_symlink(entry.path()).string()
                         : entry.is_directory() ? "folder"
                                                : ReadFile(entry.path());
    }
    return contents;
}

} // namespace

TEST_F(Installation, TheDestinationIsAbsoluteOrUnderTheHomeAndIsCreated)
{
    WriteFile(Distribution / "file", "new");
    WriteScript("file=File,N,Y");

    // In "~//twice" the rest after the tilde begins with a slash. Appended as it is, "/twice"
    // would count as absolute and replace the home instead of extending it.
    const std::pair<std::string, Path> accepted[] = {
        {Destination / "a/b c", Destination / "a/b c"},
        {Destination / "slash/", Destination / "slash"},
        {"~/apps/loom", User.Home / "apps/loom"},
        {"~//twice", User.Home / "twice"},
    };
    for (const auto& [typed, directory] : accepted) {
        EXPECT_TRUE(InstallTo(typed)) << typed;
        EXPECT_EQ(ReadFile(directory / "file"), "new");
    }
    // A tilde is accepted only with a slash and a name after it. "C:\\LOOM" has no leading slash
    // and is therefore a relative path here.
    for (const char* typed : {"", "loom", "./loom", "~", "~other/loom", "C:\\LOOM"}) {
        EXPECT_FALSE(InstallTo(typed)) << typed;
        EXPECT_THAT(Screen.TakeTexts(), ElementsAre("Invalid path entered."));
    }
}

TEST_F(Installation, NothingIsMadeUnlessThereIsRoom)
{
    // A size that is empty or no number counts as zero. The other cases sit on the border: 4097 +
    // 4096 for the folder is 8193, one more than two blocks hold. The last two do the same above
    // 32 bits: 4294967297 + 4096 exceeds the (2^20 + 1) * 4096 = 4294971392 free bytes by one, and
    // 4294967296 + 4096 fits exactly.
    const struct {
        std::string Needed;
        std::optional<uint64_t> FreeBlocks;
        std::vector<std::string> Errors;
    } cases[] = {
        {"", 1, {"Disk space needed is zero - can't run setup."}},
        {"plenty", 1, {"Disk space needed is zero - can't run setup."}},
        {"1", std::nullopt, {"Error getting disk space for " + Destination.Root().string() + ": Input/output error."}},
        // The new folder takes a block of its own.
        {"4097",
         2,
         {"8193 bytes needed, the disk that holds " + Destination.Root().string()
          + " only has 8192 bytes available\n"}},
        {"4294967297",
         (1 << 20) + 1,
         {"4294971393 bytes needed, the disk that holds " + Destination.Root().string()
          + " only has 4294971392 bytes available\n"}},
        {"4294967296", (1 << 20) + 1, {}},
    };
    for (const auto& [needed, freeBlocks, errors] : cases) {
        const FixedFreeSpace disk(freeBlocks);
        WriteScript({}, {}, "SizeNeeded=" + needed);
        EXPECT_EQ(InstallTo(Destination / "new"), errors.empty()) << needed;
        // A refusal must come before the destination is created, and an accepted size creates it
        // even though the script lists no files.
        EXPECT_EQ(fs::exists(Destination / "new"), errors.empty()) << needed;
        EXPECT_EQ(Screen.TakeTexts(), errors);
    }
}

TEST_F(Installation, FlagsChooseTheKindOfCopyAndWhetherToOverwrite)
{
    const std::string packed = Compressed("expanded");
    // The first flag asks for expanding and the second for overwriting. Only a word that begins
    // with y or Y, after blanks, means yes: "9" and a missing flag mean no, and a third flag is
    // ignored. Without expanding, the packed bytes arrive unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"N,Y", packed}, {"9,y", packed}, {",Yes", packed}, {"Y,Y", "expanded"}, {" yes , Y", "expanded"},
        {"N,N", "old"},  {"Y,9", "old"},  {"Y", "old"},     {"", "old"},         {"N,N,Y", "old"},
    };
    WriteFile(Distribution / "file", packed);
    for (const auto& [flags, expected] : cases) {
        WriteFile(Destination / "file", "old");
        // The description begins with a Y too, so taking it for a flag would give wrong results in
        // the cases that expect "old" or the packed bytes.
        EXPECT_TRUE(InstallFiles("file=Yearly," + flags));
        EXPECT_EQ(ReadFile(Destination / "file"), expected) << flags;
    }

    // A file that exists and may not be overwritten is passed over before its source is opened, so
    // the missing source is no failure.
    fs::remove(Distribution / "file");
    EXPECT_TRUE(InstallFiles("file=Skipped without being opened,N,N"));
}

TEST_F(Installation, CopiesAreWholeAndKeepTheirTimeAndPermissionToExecute)
{
    const auto time = fs::file_time_type::clock::now() - std::chrono::hours(1000);
    const struct {
        const char* Source;
        const char* Installed;
        size_t Size;
        bool Executable;
    } cases[] = {
        {"empty", "empty", 0, false},  {"block", "block", 30'000, true}, {"more", "more", 60'001, false},
        {"run_", "run", 70'001, true}, {"a.hl_", "a.hlp", 9, false},
    };
    for (const auto& [source, installed, size, executable] : cases) {
        SCOPED_TRACE(source);
        std::string bytes;
        // The pattern repeats after 251 bytes, which divides no power of two, so a block that is
        // lost, doubled or moved by such a size changes the content.
        while (bytes.size() < size)
            bytes += static_cast<char>(bytes.size() % 251);
        const std::string key = source;
        const bool compressed = key.ends_with('_');
        // Compressing takes the last letter of the real name along, which the underscore has
        // replaced. For "a.hl_" that is index 4 of "a.hlp", the 'p'. For "run_" it is index 3 of
        // "run", the closing zero, so there is no letter to add and the underscore is just
        // dropped.
        WriteFile(Distribution / key, compressed ? Compressed(bytes, installed[key.size() - 1]) : bytes);
        fs::permissions(Distribution / key, fs::perms(executable ? 0555 : 0444));
        fs::last_write_time(Distribution / key, time);

        ASSERT_TRUE(InstallFiles(key + (compressed ? "=,Y,N" : "=,N,N")));

        EXPECT_TRUE(ReadFile(Destination / installed) == bytes);
        // The sources are read-only, but the installed files are writable by their owner: 0555
        // becomes 0700 in the owner's part and 0444 becomes 0600. Otherwise the user could not
        // change them.
        EXPECT_EQ(fs::status(Destination / installed).permissions() & fs::perms::owner_all,
                  fs::perms(executable ? 0700 : 0600));
        EXPECT_TRUE(fs::last_write_time(Destination / installed) == time);
    }
}

// The library goes to the user's data folder only under its exact name in capitals and without the
// flag for expanding. With that flag, or in small letters, it is a file like the others and lands
// in the destination.
TEST_F(Installation, OnlyThePlainSharedLibraryGoesToTheSystemDirectory)
{
    WriteFile(Distribution / "CTL3DV2.DLL", Compressed("library"));
    WriteFile(Distribution / "ctl3dv2.dll", "lower");

    ASSERT_TRUE(InstallFiles("CTL3DV2.DLL=,N,Y"));
    EXPECT_TRUE(fs::exists(User.Home / ".local/share/dayloom/CTL3DV2.DLL"));
    EXPECT_THAT(Destination.Entries(), IsEmpty());

    ASSERT_TRUE(InstallFiles("CTL3DV2.DLL=,Y,Y"));
    ASSERT_TRUE(InstallFiles("ctl3dv2.dll=,N,Y"));
    EXPECT_THAT(Destination.Entries(), ElementsAre("CTL3DV2.DLL", "ctl3dv2.dll"));
}

TEST_F(Installation, ProgressComesBeforeEachFileAndTheFirstFailureEndsEverything)
{
    WriteFile(Distribution / "c", "");
    WriteFile(Distribution / "b", "");

    EXPECT_FALSE(InstallFiles("c=First,N,Y\na=Missing,N,Y\nb=Never,N,Y"));

    // The percentage counts the file about to be worked on and is rounded down: 1 of 3 gives 33
    // and 2 of 3 gives 66. The end is reported after a failure too, "c" is taken back although it
    // was copied without trouble, and the menu is not touched.
    EXPECT_THAT(Progress.Log, ElementsAre("First 33", "Missing 66", "end"));
    EXPECT_THAT(Destination.Entries(), IsEmpty());
    EXPECT_THAT(Menu.Log, IsEmpty());
    EXPECT_THAT(Screen.Boxes, ElementsAre(FieldsAre("", _, BoxIcon::Stop, BoxButtons::Ok)));
    EXPECT_EQ(Screen.Beeps, 1);
}

TEST_F(Installation, AFileThatCannotBeInstalledIsNamed)
{
    // Appending an empty name leaves a slash at the end, so that file names can be added to the
    // string directly.
    const std::string from = Distribution / "";
    const std::string to = Destination / "";
    const std::string whole = Compressed("a few more than eight bytes");
    WriteFile(from + "plain", "not compressed at all");
    WriteFile(from + "cut_", whole.substr(0, whole.size() - 1));
    WriteFile(from + "taken", "");
    WriteFile(from + "taken_", whole);
    // The stored letter completes the name: ".._" with '/' becomes "../" and "._" with '.' becomes
    // "..". Both look harmless in the script, so the name has to be checked again after the letter
    // is added.
    WriteFile(from + ".._", Compressed("outside", '/'));
    WriteFile(from + "._", Compressed("outside", '.'));
    fs::create_directory(to + "taken");

    // The wording tells the stages apart. A compressed file that is absent carries the system's
    // reason, one that opens but is not compressed has none, and one that is cut short fails only
    // while it is being expanded.
    const std::pair<std::string, std::string> cases[] = {
        {"missing=,N,Y", "Cant open input file\n" + from + "missing: No such file or directory."},
        {"taken=,N,Y", "Can't create the file\n" + to + "taken: Is a directory."},
        {"missing_=,Y,Y",
         "Can't expand file name for " + from + "missing_...\r\nIs it missing?\r\nNo such file or directory."},
        {"plain=,Y,Y", "Can't expand file name for " + from + "plain...\r\nIs it missing?"},
        {"taken_=,Y,Y", "Cant create LZE file\n" + to + "taken: Is a directory."},
        {"cut_=,Y,Y", "Can't expand " + from + "cut_ to\n" + to + "cut: The compressed file is damaged."},
        {"../plain=,N,Y", "'../plain' is not a plain file name - can't install it."},
        {from + "plain=,N,Y", "'" + from + "plain' is not a plain file name - can't install it."},
        {".._=,Y,Y", "'../' is not a plain file name - can't install it."},
        {"._=,Y,Y", "'..' is not a plain file name - can't install it."},
    };
    for (const auto& [entry, error] : cases) {
        EXPECT_FALSE(InstallFiles(entry)) << entry;
        EXPECT_THAT(Screen.TakeTexts(), ElementsAre(error));
        EXPECT_THAT(Destination.Entries(), ElementsAre("taken"));
    }
}

TEST_F(Installation, AnInstalledFileSurvivesWhicheverCallFails)
{
    const std::string fresh(40'000, 'n');
    WriteFile(Distribution / "file", fresh);
    WriteFile(Distribution / "file_", Compressed(fresh));
    WriteFile(Distribution / "other", "fresh other");

    // With a second file, a failure as the files take their names must not leave the first one new and the second old.
    for (const char* entry : {"file=,N,Y", "file_=,Y,Y", "file=,N,Y\nother=,N,Y"}) {
        WriteScript(entry);
        const SetupScript script = SetupScript::Load(Distribution.Root()).value();
        const bool both = script.Files().size() == 2;
        // Each round lets a later system call fail, and the loop ends with the first round in
        // which none did. By then every call that an installation makes has had its turn, however
        // many there are.
        for (int call = 0;; ++call) {
            SCOPED_TRACE(entry + std::to_string(call));
            // A copy kept aside whose removal failed may stand from the last try.
            fs::remove_all(Destination.Root());
            fs::create_directory(Destination.Root());
            WriteFile(Destination / "file", "old");
            if (both)
                WriteFile(Destination / "other", "old other");
            const auto before = Contents(Destination.Root());
            // Made after the folder is filled and its content noted, so that the failure falls
            // into the installation and not into its preparation.
            const FailingSystem system(call, FailingSystem::Failure::Once);

            const bool installed = Install(script, Destination.Root(), Progress, Menu) != Installed::No;

            if (installed) {
                EXPECT_EQ(ReadFile(Destination / "file"), fresh);
                if (both) {
                    EXPECT_EQ(ReadFile(Destination / "other"), "fresh other");
                }
            } else {
                // The comparison covers all names in the folder, so a temporary file or a copy
                // kept aside that was left behind fails here as well.
                EXPECT_EQ(Contents(Destination.Root()), before);
            }
            EXPECT_THAT(Screen.TakeTexts(), SizeIs(installed ? 0 : 1));
            if (!system.HasFailed())
                break;
        }
    }
}

TEST_F(Installation, AnEarlierFileIsReplacedWhereTheDiskCannotKeepItAside)
{
    WriteFile(Distribution / "file", "fresh");
    WriteFile(Destination / "file", "old");
    const NoSecondNames disk;

    EXPECT_TRUE(InstallFiles("file=,N,Y"));

    EXPECT_THAT(Screen.TakeTexts(), IsEmpty());
    // The refused second name must not stop the replacement, and no file under another name may
    // remain beside the new one.
    EXPECT_EQ(Contents(Destination.Root()), (std::map<std::string, std::string>{{"file", "fresh"}}));
}

TEST_F(Installation, WhatStandsInTheDestinationIsReplacedAndWhatItLinksToIsLeftAlone)
{
    const TempDirectory outside;
    WriteFile(outside / "theirs", "theirs");
    for (const char* name : {"help", "new", "kept", "gone", "planted"})
        WriteFile(Distribution / name, name);
    // Someone else's file, which anyone may write: the installed one is neither theirs nor writable by all.
    WriteFile(Destination / "planted", "planted by someone");
    fs::permissions(Destination / "planted", fs::perms::all);
    // Only a privileged user may give a file away, so the result is ignored. For others the file
    // keeps its owner, and the check of its permissions still counts.
    std::ignore = ::chown((Destination / "planted").c_str(), ::geteuid() + 1, ::getegid() + 1);
    WriteFile(Distribution / "pictur_", Compressed("picture", 'e'));
    // The links to "absent" lead nowhere. "new" must become a file of its own instead of creating
    // that target, and "gone" must count as existing although a check that follows links would not
    // find it.
    const std::pair<const char*, const char*> links[] = {
        {"help", "theirs"}, {"picture", "theirs"}, {"new", "absent"}, {"kept", "theirs"}, {"gone", "absent"},
    };
    for (const auto& [link, target] : links)
        fs::create_symlink(outside / target, Destination / link);

    ASSERT_TRUE(InstallFiles("help=,N,Y\npictur_=,Y,Y\nnew=,N,Y\nkept=,N,N\ngone=,N,N\nplanted=,N,Y"));
    // A new file gets what the user's mask of permissions allows, whoever runs the test.
    const mode_t mask = ::umask(0);
    ::umask(mask);

    EXPECT_THAT(outside.Entries(), ElementsAre("theirs"));
    EXPECT_EQ(ReadFile(outside / "theirs"), "theirs");
    for (const char* installed : {"help", "picture", "new", "planted"}) {
        SCOPED_TRACE(installed);
        struct stat status = {};
        // lstat looks at the entry itself. With stat, a link that was written through would pass
        // for a regular file.
        ASSERT_EQ(::lstat((Destination / installed).c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_uid, ::geteuid());
        // DEFFILEMODE is reading and writing for all, 0666, so a mask of 022 leaves 0644. The 0777
        // of the planted file must not be carried over.
        EXPECT_EQ(status.st_mode & ACCESSPERMS, DEFFILEMODE & ~mask);
        EXPECT_EQ(ReadFile(Destination / installed), installed);
    }
    EXPECT_TRUE(fs::is_symlink(Destination / "kept"));
    EXPECT_TRUE(fs::is_symlink(Destination / "gone"));
}

TEST_F(Installation, TheDistributionSurvivesAsItsOwnDestination)
{
    WriteFile(Distribution / "plain", "content");
    WriteFile(Distribution / "packed", Compressed("content"));

    WriteScript("plain=,N,Y");
    EXPECT_TRUE(InstallTo(Distribution.Root()));
    // The name has no underscore, so the expanded file would take the name of its own source. That
    // is refused, while copying a file onto itself is accepted and leaves its content as it was.
    WriteScript("packed=,Y,Y");
    EXPECT_FALSE(InstallTo(Distribution.Root()));

    EXPECT_EQ(ReadFile(Distribution / "plain"), "content");
    EXPECT_EQ(ReadFile(Distribution / "packed"), Compressed("content"));
}

TEST_F(Installation, TheGroupComesFirstAndThenItsItemsInOrder)
{
    const std::string to = Destination / "";
    WriteScript({}, "c=Near,c.svg,3\n../up=Refused\nb=Far,/icons/b.svg\na=Bare");

    EXPECT_TRUE(InstallTo(to));

    // The group and the items each have a conversation of their own. A relative program or icon is
    // looked for in the destination, and an absolute icon path stays as it is. The refused item
    // gets a box, and those after it are still added.
    EXPECT_THAT(Menu.Log,
                ElementsAre("open", "[CreateGroup(\"Looms\")]", "close", "open",
                            "[AddItem(" + to + "c,\"Near\"," + to + "c.svg)]",
                            "[AddItem(" + to + "b,\"Far\",/icons/b.svg)]", "[AddItem(" + to + "a,\"Bare\")]", "close"));
    EXPECT_THAT(Screen.TakeTexts(), ElementsAre(HasSubstr("'../up'")));
}

TEST_F(Installation, TroubleWithTheMenuIsToldButDoesNotUndoTheSuccess)
{
    WriteScript({}, "a=One\nb=Two", "GroupName=");
    Menu.Opening = Outcome::NoService;

    EXPECT_TRUE(InstallTo(Destination.Root()));

    const std::string noService = "DMLERR_NO_CONV_ESTABLISHED 0x400a  ddeml.h";
    // The missing group name is reported without opening a conversation. Then each of the two
    // items tries to open one and has its own box, as a failed attempt does not end the rest.
    EXPECT_THAT(Screen.TakeTexts(), ElementsAre("No Group name in SETUP.INI", noService, noService));
    EXPECT_THAT(Menu.Log, Each("open"));
}

TEST_F(Installation, TheRoomIsCountedInWholeBlocksWithTheFolders)
{
    // 4096 + 1 bytes in two files take two blocks, and the two new folders one each.
    WriteFile(Distribution / "big", std::string(4096, 'b'));
    WriteFile(Distribution / "smal_", Compressed("s", 'l'));
    WriteScript("big=,N,Y\nsmal_=,Y,Y", {}, "SizeNeeded=4097");
    const Path to = Destination / "new/dayloom";
    // Adding up bytes alone would give 4097 + 2 * 4096 = 12289. The expected 16384 shows that the
    // single byte of "small" is counted as a whole block.
    const std::pair<uint64_t, std::vector<std::string>> cases[] = {
        {3,
         {"16384 bytes needed, the disk that holds " + Destination.Root().string()
          + " only has 12288 bytes available\n"}},
        {4, {}},
    };
    for (const auto& [freeBlocks, errors] : cases) {
        const FixedFreeSpace disk(freeBlocks);
        EXPECT_EQ(InstallTo(to), errors.empty()) << freeBlocks;
        EXPECT_EQ(Screen.TakeTexts(), errors);
        EXPECT_EQ(fs::exists(to / "small"), errors.empty());
    }
}

TEST_F(Installation, AFailureOnTheWayLeavesTheDestinationAsItWas)
{
    const std::string from = Distribution / "";
    const Path to = Destination / "apps/dayloom";
    WriteFile(from + "first", std::string(40'000, '1'));
    WriteFile(from + "second_", Compressed("second", 'd'));
    WriteFile(from + "damaged_", Compressed("damaged").substr(0, 16));
    WriteFile(from + "last", "last");
    fs::create_directories(Destination / "apps");
    WriteFile(Destination / "apps/kept", "theirs");

    // The room of 40'006 bytes is what "first" and "second" need together, 40'000 + 6, so the 4
    // bytes of "last" are the first that do not fit. In all the cases two files are finished
    // before the failure and have to be taken back.
    const struct {
        const char* Entries;
        int64_t Room;
        std::string Error;
    } cases[] = {
        {"first=,N,Y\nsecond_=,Y,Y\nmissing=,N,Y\nlast=,N,Y", INT64_MAX,
         "Cant open input file\n" + from + "missing: No such file or directory."},
        {"first=,N,Y\nsecond_=,Y,Y\ndamaged_=,Y,Y", INT64_MAX,
         "Can't expand " + from + "damaged_ to\n" + (to / "damaged").string() + ": The compressed file is damaged."},
        {"first=,N,Y\nsecond_=,Y,Y\nlast=,N,Y", 40'006,
         "Can't copy " + from + "last to\n" + (to / "last").string() + ": No space left on device."},
    };
    for (const auto& [entries, room, error] : cases) {
        SCOPED_TRACE(entries);
        // The second time, the destination holds an earlier installation, which must stay as it was.
        for (const bool earlier : {false, true}) {
            // In the first round the folder "dayloom" does not exist beforehand and must be gone
            // again afterwards, while "apps" with someone else's file stays.
            if (earlier) {
                fs::create_directories(to);
                WriteFile(to / "first", "earlier first");
                WriteFile(to / "second", "earlier second");
            }
            const auto before = Contents(Destination.Root());
            WriteScript(entries);
            // Made anew in each round, because the room that a failed installation used up is not
            // given back to the count.
            const FillingDisk disk(room);

            EXPECT_FALSE(InstallTo(to));

            EXPECT_THAT(Screen.TakeTexts(), ElementsAre(error));
            EXPECT_EQ(Contents(Destination.Root()), before);
        }
        fs::remove_all(to);
    }
}

TEST_F(Installation, AFolderThatCannotBeMadeIsNamedWithTheReason)
{
    WriteFile(Distribution / "file", "new");
    WriteScript("file=,N,Y");
    WriteFile(Destination / "a file", "");
    const std::string root = Destination / "";
    {
        // The block ends the restriction before the cases below, which need a folder that can be
        // written.
        const ClosedFolder closed(Destination.Root());
        EXPECT_FALSE(InstallTo(root + "dayloom"));
        EXPECT_THAT(Screen.TakeTexts(), ElementsAre("Can't create the folder " + root + "dayloom: Permission denied."));
        // The destination itself exists this time, so nothing is refused until the file is
        // created, and the box names the file instead of the folder.
        EXPECT_FALSE(InstallTo(root));
        EXPECT_THAT(Screen.TakeTexts(), ElementsAre("Can't create the file\n" + root + "file: Permission denied."));
    }
    // The box names the folder that stands in the way.
    for (const std::string& typed : {root + "a file/dayloom", root + "a file"}) {
        EXPECT_FALSE(InstallTo(typed)) << typed;
        EXPECT_THAT(Screen.TakeTexts(), ElementsAre("Can't create the folder " + root + "a file: Not a directory."));
        EXPECT_THAT(Destination.Entries(), ElementsAre("a file"));
    }
}

TEST_F(Installation, ARequestToStopTakesBackWhatWasMadeAndThenStops)
{
    // The child is a fork, so that it works on these very folders.
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const char* name : {"a", "b", "c", "d"})
        WriteFile(Distribution / name, std::string(40'000, name[0]));
    WriteScript("a=,N,Y\nb=,N,Y\nc=,N,Y\nd=,N,Y");
    const Path to = Destination / "apps/dayloom";
    fs::create_directories(to);
    WriteFile(to / "b", "earlier");
    const auto before = Contents(Destination.Root());

    // The child must die by the signal itself after tidying up, and not leave with an ordinary
    // exit code. Each file has content and needs at least one write, so the third write comes
    // before the last of the four files is done. The parent then looks at the same folders: the
    // new folder "more" has to be gone and the earlier "b" unchanged.
    for (const int signal : {SIGINT, SIGHUP, SIGTERM}) {
        EXPECT_EXIT(
            {
                const StoppingSystem system(signal);
                std::ignore = InstallTo(Destination / "apps/dayloom/more");
            },
            KilledBySignal(signal), "")
            << signal;
        EXPECT_EQ(Contents(Destination.Root()), before);
    }
}
