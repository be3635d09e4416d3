#include "platform/os/FileReplacement.h"

#include "platform/os/Strings.h"
#include "platform/os/SystemCalls.h"

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int MostLinksFollowed = 40;
constexpr int MostTemporaryNames = 1000;

std::optional<Path> FollowLinks(Path path)
{
    for (int followed = 0; followed < MostLinksFollowed; ++followed) {
        std::array<char, PATH_MAX> link;
        const ssize_t length = SystemCalls::Current().ReadLink(path.c_str(), link.data(), link.size());
        if (length < 0)
            return errno == EINVAL || errno == ENOENT ? std::optional(path) : std::nullopt;
        path = path.parent_path() / std::string_view(link.data(), length);
    }
    return std::nullopt;
}

std::optional<Path> UnusedNameBeside(const Path& target)
{
    for (int attempt = 0; attempt < MostTemporaryNames; ++attempt) {
        Path name = target.parent_path() / Printf(".dayloom-%d-%d.tmp", ::getpid(), attempt);
        if (!PathExists(name))
            return name;
    }
    return std::nullopt;
}

bool TakeOverPermissions(const File& file, const struct stat& old)
{
    // Only root may give a file away. Anyone else keeps at least the group, where they belong to it.
    if (!file.SetOwner(old.st_uid, old.st_gid))
        std::ignore = file.SetOwner(static_cast<uid_t>(-1), old.st_gid);
    return file.SetMode(old.st_mode & ACCESSPERMS);
}

bool SyncDirectoryOf(const Path& file)
{
    SystemCalls& system = SystemCalls::Current();
    const Path directory = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = system.Open(directory.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (descriptor < 0)
        return false;
    // Some network file systems have no such thing as flushing a directory.
    const bool synced = system.Sync(descriptor) == 0 || errno == EINVAL;
    ::close(descriptor);
    return synced;
}

} // namespace

bool FileReplacement::IsAllowed(const Path& target)
{
    SystemCalls& system = SystemCalls::Current();
    const std::optional<Path> real = FollowLinks(target);
    if (!real)
        return false;
    struct stat old = {};
    const bool exists = system.PathStatus(real->c_str(), old) == 0;
    const bool mayWrite = exists ? S_ISREG(old.st_mode) && system.CheckWritable(real->c_str()) == 0 : errno == ENOENT;
    const Path folder = real->has_parent_path() ? real->parent_path() : ".";
    return mayWrite && system.CheckWritable(folder.c_str()) == 0;
}

std::optional<FileReplacement> FileReplacement::Begin(const Path& target)
{
    SystemCalls& system = SystemCalls::Current();
    const std::optional<Path> real = FollowLinks(target);
    if (!real)
        return std::nullopt;

    struct stat old = {};
    const bool exists = system.PathStatus(real->c_str(), old) == 0;
    const bool mayWrite = exists ? S_ISREG(old.st_mode) && system.CheckWritable(real->c_str()) == 0 : errno == ENOENT;
    const std::optional<Path> temporary = mayWrite ? UnusedNameBeside(*real) : std::nullopt;
    if (!temporary)
        return std::nullopt;

    std::optional<File> file = File::CreateNew(*temporary, exists ? S_IRUSR | S_IWUSR : DEFFILEMODE);
    if (!file)
        return std::nullopt;
    FileReplacement replacement(std::move(*file), *temporary, *real);
    if (exists && !TakeOverPermissions(replacement.Content(), old))
        return std::nullopt;
    return replacement;
}

FileReplacement::FileReplacement(File content, Path temporary, Path target)
    : Content_(std::move(content))
    , Temporary(std::move(temporary))
    , Target(std::move(target))
{
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : Content_(std::move(other.Content_))
    , Temporary(std::exchange(other.Temporary, {}))
    , Target(std::move(other.Target))
    , Length(other.Length)
{
}

FileReplacement::~FileReplacement()
{
    if (!Temporary.empty())
        SystemCalls::Current().Remove(Temporary.c_str());
}

bool FileReplacement::Append(std::string_view bytes)
{
    if (!Content_.WriteAt(Length, bytes))
        return false;
    Length += std::ssize(bytes);
    return true;
}

bool FileReplacement::Commit()
{
    if (!Content_.Sync() || SystemCalls::Current().Rename(Temporary.c_str(), Target.c_str()) != 0)
        return false;
    Temporary.clear();
    return SyncDirectoryOf(Target);
}

bool ReplaceFile(const Path& path, std::string_view bytes)
{
    std::optional<FileReplacement> replacement = FileReplacement::Begin(path);
    return replacement && replacement->Append(bytes) && replacement->Commit();
}
