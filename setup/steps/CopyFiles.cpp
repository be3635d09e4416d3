#include "setup/steps/CopyFiles.h"

#include "platform/os/UserDirectories.h"
#include "platform/ui/WaitCursor.h"
#include "setup/steps/CompressedFile.h"
#include "setup/steps/CopyProgress.h"
#include "setup/steps/Destination.h"
#include "setup/steps/SetupError.h"
#include "setup/steps/SetupScript.h"

namespace {

constexpr size_t BlockSize = 30'000;
// The one file that is shared between installations, and so goes to the system directory.
constexpr std::string_view SharedLibrary = "CTL3DV2.DLL";

bool Fail(const std::string& text)
{
    ShowSetupError(text);
    return false;
}

bool Fail(const std::string& text, const Path& file)
{
    return Fail(text + "\n" + file.string());
}

Path MakeSystemDirectory()
{
    Path directory = DataDirectory() / "dayloom";
    MakeInstallDir(directory);
    return directory;
}

bool CopyBytes(const File& source, FileReplacement& copy)
{
    std::string block(BlockSize, '\0');
    for (int64_t offset = 0;; offset += BlockSize) {
        const std::optional<size_t> count = source.ReadAt(offset, block);
        if (!count || !copy.Append({block.data(), *count}))
            return false;
        if (*count < BlockSize)
            return true;
    }
}

// Only the permission to execute is taken over: a copy from a read-only disk must not become read-only.
mode_t WithExecutePermission(mode_t mode, bool executable)
{
    constexpr mode_t readBits = S_IRUSR | S_IRGRP | S_IROTH;
    constexpr mode_t executeBits = S_IXUSR | S_IXGRP | S_IXOTH;
    const mode_t forEveryReader = (mode & readBits) / (S_IROTH / S_IXOTH);
    return (mode & ACCESSPERMS & ~executeBits) | (executable ? forEveryReader : 0);
}

bool CommitCopy(const File& source, FileReplacement& copy)
{
    const std::optional<struct stat> from = source.Status();
    const std::optional<struct stat> to = copy.Content().Status();
    return from && to && copy.Content().SetMode(WithExecutePermission(to->st_mode, from->st_mode & S_IXUSR))
           && copy.Content().SetModificationTime(from->st_mtim) && copy.Commit();
}

// A link that stands in the destination is replaced, never followed: in a shared folder it may name anyone's file.
bool CopyPlainFile(const Path& source, const Path& destination, bool overwrite)
{
    const Path name = source.filename();
    const Path target = (name == SharedLibrary ? MakeSystemDirectory() : destination) / name;
    if (!overwrite && PathExists(target, Links::AsTheyStand))
        return true;

    const std::optional<File> input = File::Open(source, File::Access::Read);
    if (!input)
        return Fail("Cant open input file", source);
    std::optional<FileReplacement> output = FileReplacement::Begin(target, Links::AsTheyStand);
    if (!output)
        return Fail(target);
    if (!CopyBytes(*input, *output) || !CommitCopy(*input, *output))
        return Fail("Can't copy " + source.string() + "\nto " + target.string());
    return true;
}

bool CopyCompressedFile(const Path& source, const Path& destination, bool overwrite)
{
    const std::optional<std::string> name = ExpandedName(source);
    if (!name)
        return Fail("Can't expand file name for " + source.string() + "...\r\nIs it missing?");
    if (!CheckFileName(*name))
        return false;
    const Path target = destination / *name;
    if (!overwrite && PathExists(target, Links::AsTheyStand))
        return true;

    const std::optional<File> input = File::Open(source, File::Access::Read);
    if (!input)
        return Fail("Cant open LZE file", source);
    // A file that keeps its name would be lost to the distribution if it were expanded in place.
    std::optional<FileReplacement> output =
        input->IsAt(target) ? std::nullopt : FileReplacement::Begin(target, Links::AsTheyStand);
    if (!output)
        return Fail("Cant create LZE file", target);
    if (!Expand(*input, *output) || !CommitCopy(*input, *output))
        return Fail("Can't expand " + source.string() + "\nto " + target.string());
    return true;
}

bool CopyEntry(const FileEntry& entry, const Path& distribution, const Path& destination)
{
    const auto copy = entry.IsCompressed ? CopyCompressedFile : CopyPlainFile;
    return CheckFileName(entry.Key) && copy(distribution / entry.Key, destination, entry.Overwrites);
}

} // namespace

bool CopyFiles(const SetupScript& script, const Path& destination, CopyProgress& progress)
{
    const WaitCursor hourglass;
    const std::vector<FileEntry> files = script.Files();
    bool copied = true;
    for (size_t index = 0; copied && index < files.size(); ++index) {
        progress.BeginFile(files[index].Description, static_cast<int>((index + 1) * 100 / files.size()));
        copied = CopyEntry(files[index], script.Distribution(), destination);
    }
    progress.EndCopying();
    return copied;
}
