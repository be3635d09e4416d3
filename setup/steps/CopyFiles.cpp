#include "setup/steps/CopyFiles.h"

#include "platform/os/FileReplacement.h"
#include "platform/os/UserDirectories.h"
#include "platform/ui/WaitCursor.h"
#include "setup/steps/CompressedFile.h"
#include "setup/steps/CopyProgress.h"
#include "setup/steps/Destination.h"
#include "setup/steps/SetupError.h"
#include "setup/steps/SetupScript.h"
#include "setup/steps/Stopping.h"
#include "setup/steps/Undo.h"

#include <cerrno>
#include <tuple>

namespace {

constexpr size_t BlockSize = 30'000;
// The one file that is shared between installations, and so goes to the system directory.
constexpr std::string_view SharedLibrary = "CTL3DV2.DLL";

// A request to stop ends the copying without a box: the program is about to end.
bool Fail(const std::string& text)
{
    if (!IsStopRequested())
        ShowSetupError(text);
    return false;
}

// What could not be done, with the file and the system's reason.
bool Fail(const std::string& text, const Path& file, const std::string& reason = SystemReason())
{
    return Fail(text + "\n" + file.string() + ": " + reason);
}

Path SystemDirectory()
{
    return DataDirectory() / "dayloom";
}

bool CopyBytes(const File& source, FileReplacement& copy)
{
    std::string block(BlockSize, '\0');
    for (int64_t offset = 0;; offset += BlockSize) {
        const std::optional<size_t> count = source.ReadAt(offset, block);
        if (!count || !copy.Append({block.data(), *count}) || IsStopRequested())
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

// A file whose new content is written in full and waits to take its name.
struct Prepared {
    FileReplacement Content;
    Path Target;
};

bool Prepare(const File& source, std::optional<FileReplacement>& copy, const Path& target,
             std::vector<Prepared>& prepared)
{
    const std::optional<struct stat> from = source.Status();
    const std::optional<struct stat> to = copy->Content().Status();
    if (!from || !to || !copy->Content().SetMode(WithExecutePermission(to->st_mode, from->st_mode & S_IXUSR))
        || !copy->Content().SetModificationTime(from->st_mtim) || !copy->Content().Sync())
        return false;
    prepared.push_back({std::move(*copy), target});
    return true;
}

// A link that stands in the destination is replaced, never followed: in a shared folder it may name anyone's file.
bool CopyPlainFile(const Path& source, const Path& destination, bool overwrite, Undo& undo,
                   std::vector<Prepared>& prepared)
{
    const Path name = source.filename();
    const bool isShared = name == SharedLibrary;
    const Path target = (isShared ? SystemDirectory() : destination) / name;
    if (!overwrite && PathExists(target, Links::AsTheyStand))
        return true;

    const std::optional<File> input = File::Open(source, File::Access::Read);
    if (!input)
        return Fail("Cant open input file", source);
    if (isShared && !undo.MakeFolders(target.parent_path()))
        return false;
    std::optional<FileReplacement> output = FileReplacement::Begin(target, Links::AsTheyStand);
    if (!output)
        return Fail("Can't create the file", target);
    errno = 0;
    if (!CopyBytes(*input, *output) || !Prepare(*input, output, target, prepared))
        return Fail("Can't copy " + source.string() + " to", target);
    return true;
}

bool CopyCompressedFile(const Path& source, const Path& destination, bool overwrite, Undo&,
                        std::vector<Prepared>& prepared)
{
    errno = 0;
    const std::optional<std::string> name = ExpandedName(source);
    if (!name) {
        const std::string reason = errno == 0 ? "" : "\r\n" + SystemReason();
        return Fail("Can't expand file name for " + source.string() + "...\r\nIs it missing?" + reason);
    }
    if (!CheckFileName(*name))
        return false;
    const Path target = destination / *name;
    if (!overwrite && PathExists(target, Links::AsTheyStand))
        return true;

    const std::optional<File> input = File::Open(source, File::Access::Read);
    if (!input)
        return Fail("Cant open LZE file", source);
    // A file that keeps its name would be lost to the distribution if it were expanded in place.
    if (input->IsAt(target))
        return Fail("Cant create LZE file", target, "It is the compressed file itself.");
    std::optional<FileReplacement> output = FileReplacement::Begin(target, Links::AsTheyStand);
    if (!output)
        return Fail("Cant create LZE file", target);
    errno = 0;
    const std::optional<std::string> bytes = Expanded(*input);
    if (!bytes) {
        const std::string reason = errno == 0 ? "The compressed file is damaged." : SystemReason();
        return Fail("Can't expand " + source.string() + " to", target, reason);
    }
    if (!output->Append(*bytes) || !Prepare(*input, output, target, prepared))
        return Fail("Can't expand " + source.string() + " to", target);
    return true;
}

bool CopyEntry(const FileEntry& entry, const Path& distribution, const Path& destination, Undo& undo,
               std::vector<Prepared>& prepared)
{
    const auto copy = entry.IsCompressed ? CopyCompressedFile : CopyPlainFile;
    return CheckFileName(entry.Key) && copy(distribution / entry.Key, destination, entry.Overwrites, undo, prepared);
}

// Whether nothing at all stands at the name. An answer that the system cannot give counts as something.
bool IsFree(const Path& target)
{
    errno = 0;
    return !PathExists(target, Links::AsTheyStand) && errno == ENOENT;
}

// Whether the disk gives no file a second name, as one made for another system, or refuses one to this file: what
// stood there is then replaced with no copy to put back.
bool CannotKeepAside(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK;
}

// The prepared files take their names one after another. A name that was free is remembered, so that a failure
// can free it again, and what stood at a name is kept aside, so that a failure can put it back.
bool Commit(std::vector<Prepared>& prepared, Undo& undo)
{
    for (Prepared& file : prepared) {
        const bool wasFree = IsFree(file.Target);
        std::optional<Path> kept;
        if (!wasFree) {
            kept = KeepAside(file.Target);
            if (!kept && !CannotKeepAside(errno))
                return Fail("Can't set aside the earlier file", file.Target);
        }
        const bool committed = file.Content.Commit();
        const int error = errno;
        if (kept && file.Content.HasReplaced())
            undo.Replaced(file.Target, *kept);
        else if (kept)
            std::ignore = RemoveFile(*kept);
        else if (wasFree && file.Content.HasReplaced())
            undo.Created(file.Target);
        errno = error;
        if (!committed)
            return Fail("Can't install the file", file.Target);
    }
    return true;
}

int64_t InstalledSize(const FileEntry& entry, const Path& distribution)
{
    const std::optional<File> file = File::Open(distribution / entry.Key, File::Access::Read);
    if (!file)
        return 0;
    if (entry.IsCompressed)
        return ExpandedSize(*file).value_or(0);
    return file->Size().value_or(0);
}

} // namespace

int64_t SpaceTaken(const SetupScript& script, int64_t blockSize)
{
    int64_t taken = 0;
    for (const FileEntry& entry : script.Files()) {
        const int64_t size = InstalledSize(entry, script.Distribution());
        taken += (size + blockSize - 1) / blockSize * blockSize;
    }
    return taken;
}

bool CopyFiles(const SetupScript& script, const Path& destination, CopyProgress& progress, Undo& undo)
{
    const WaitCursor hourglass;
    const std::vector<FileEntry> files = script.Files();
    // Every file is written in full before any takes its name, so that a failure on the way, a full disk or an
    // unreadable source, leaves what stood in the destination untouched.
    std::vector<Prepared> prepared;
    bool copied = true;
    for (size_t index = 0; copied && !IsStopRequested() && index < files.size(); ++index) {
        progress.BeginFile(files[index].Description, static_cast<int>((index + 1) * 100 / files.size()));
        copied = CopyEntry(files[index], script.Distribution(), destination, undo, prepared);
    }
    copied = copied && !IsStopRequested() && Commit(prepared, undo);
    progress.EndCopying();
    return copied;
}
