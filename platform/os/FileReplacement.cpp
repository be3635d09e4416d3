#include "platform/os/FileReplacement.h"

#include "platform/os/Strings.h"
#include "platform/os/SystemCalls.h"

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <utility>

namespace {

constexpr int MostLinksFollowed = 40;
constexpr int MostTemporaryNames = 1000;
constexpr const char* TemporaryPrefix = ".dayloom-";
constexpr const char* TemporarySuffix = ".tmp";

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

Path DirectoryOf(const Path& file)
{
    return file.has_parent_path() ? file.parent_path() : ".";
}

Path TemporaryName(const Path& directory, int attempt)
{
    return directory / (std::string(TemporaryPrefix) + Printf("%d-%d", ::getpid(), attempt) + TemporarySuffix);
}

// The first of our temporary names in `directory` that `take` can take; it fails with EEXIST where one is taken.
template<class Taking>
std::optional<Path> TakeTemporaryName(const Path& directory, Taking take)
{
    for (int attempt = 0; attempt < MostTemporaryNames; ++attempt) {
        Path name = TemporaryName(directory, attempt);
        if (take(name))
            return name;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// Every temporary file is locked by its process while it has a name, so one that can be locked was left by a process
// that died. A file system without locks keeps them all.
void ClearStaleTemporaries(const Path& directory)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(SystemCalls::Current().OpenDirectory(directory.c_str()),
                                                      &::closedir);
    while (const dirent* entry = listing ? ::readdir(listing.get()) : nullptr) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix))
            continue;
        const Path path = directory / name;
        struct stat status = {};
        if (SystemCalls::Current().LinkStatus(path.c_str(), status) != 0 || !S_ISREG(status.st_mode))
            continue;
        const std::optional<File> file = File::Open(path, File::Access::Read);
        if (file && file->TryLock() == File::LockResult::Locked && file->IsAt(path))
            std::ignore = RemoveFile(path);
    }
}

// What stands at a target's name, and whether a replacement may take its place: a regular file that the user may
// write, a link where links are taken as they stand, or nothing.
struct Standing {
    bool Exists = false;
    struct stat Status = {};
    bool MayReplace = false;
};

Standing Examine(const Path& real, Links links)
{
    SystemCalls& system = SystemCalls::Current();
    Standing standing;
    standing.Exists = (links == Links::Follow ? system.PathStatus(real.c_str(), standing.Status)
                                              : system.LinkStatus(real.c_str(), standing.Status))
                      == 0;
    if (!standing.Exists)
        standing.MayReplace = errno == ENOENT;
    else
        standing.MayReplace = S_ISLNK(standing.Status.st_mode)
                              || (S_ISREG(standing.Status.st_mode) && system.CheckWritable(real.c_str()) == 0);
    return standing;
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
    const int descriptor = system.Open(DirectoryOf(file).c_str(), O_RDONLY | O_DIRECTORY, 0);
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
    const std::optional<Path> real = FollowLinks(target);
    return real && Examine(*real, Links::Follow).MayReplace
           && SystemCalls::Current().CheckWritable(DirectoryOf(*real).c_str()) == 0;
}

std::optional<FileReplacement> FileReplacement::Begin(const Path& target, Links links)
{
    const std::optional<Path> real = links == Links::Follow ? FollowLinks(target) : target;
    if (!real)
        return std::nullopt;
    const Standing standing = Examine(*real, links);
    if (!standing.MayReplace) {
        // What stands there gives the reason, where the system gave none.
        if (standing.Exists && !S_ISREG(standing.Status.st_mode))
            errno = S_ISDIR(standing.Status.st_mode) ? EISDIR : EEXIST;
        return std::nullopt;
    }

    const bool keepsPermissions = standing.Exists && links == Links::Follow;
    ClearStaleTemporaries(DirectoryOf(*real));
    std::optional<FileReplacement> replacement = Create(*real, keepsPermissions ? S_IRUSR | S_IWUSR : DEFFILEMODE);
    if (!replacement || (keepsPermissions && !TakeOverPermissions(replacement->Content(), standing.Status)))
        return std::nullopt;
    return replacement;
}

std::optional<FileReplacement> FileReplacement::Create(const Path& target, mode_t mode)
{
    const Path directory = DirectoryOf(target);
    if (std::optional<File> unnamed = File::CreateUnnamed(directory, mode)) {
        // Locked for the moment between naming it and renaming it, when it could be taken for stale.
        std::ignore = unnamed->TryLock();
        return FileReplacement(std::move(*unnamed), {}, target);
    }
    if (errno != EOPNOTSUPP && errno != EISDIR)
        return std::nullopt;

    std::optional<File> named;
    const std::optional<Path> name = TakeTemporaryName(directory, [&](const Path& candidate) {
        named = File::CreateNew(candidate, mode);
        if (!named)
            return false;
        // Someone who clears stale files may have taken this one before it was locked; they remove it.
        if (named->TryLock() != File::LockResult::HeldElsewhere && named->IsAt(candidate))
            return true;
        errno = EEXIST;
        return false;
    });
    if (!name)
        return std::nullopt;
    return FileReplacement(std::move(*named), *name, target);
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
    , Replaced(other.Replaced)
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

bool FileReplacement::NameContent()
{
    if (!Temporary.empty())
        return true;
    // A new link never takes the place of a name that exists, so the content is first named beside the target.
    const std::optional<Path> name =
        TakeTemporaryName(DirectoryOf(Target), [&](const Path& candidate) { return Content_.Link(candidate); });
    if (name)
        Temporary = *name;
    return name.has_value();
}

bool FileReplacement::Commit()
{
    if (!Content_.Sync() || !NameContent() || SystemCalls::Current().Rename(Temporary.c_str(), Target.c_str()) != 0)
        return false;
    Temporary.clear();
    Replaced = true;
    return SyncDirectoryOf(Target);
}

std::optional<Path> KeepAside(const Path& path)
{
    return TakeTemporaryName(DirectoryOf(path), [&](const Path& candidate) {
        return SystemCalls::Current().LinkPath(path.c_str(), candidate.c_str()) == 0;
    });
}

bool ReplaceFile(const Path& path, std::string_view bytes)
{
    std::optional<FileReplacement> replacement = FileReplacement::Begin(path);
    return replacement && replacement->Append(bytes) && replacement->Commit();
}
