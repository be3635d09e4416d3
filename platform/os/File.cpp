/*
 * Wraps a descriptor in a handle that owns it, and builds path helpers on that handle and on
 * SystemCalls. Open, CreateNew, CreateUnnamed and Duplicate all pass their descriptor through
 * Adopt, so a File that was not moved from holds an open one. Failures come back as an empty
 * optional, false or an enum value, and callers read the reason from errno, so cleanup must not
 * overwrite it.
 */
#include "platform/os/File.h"

#include "platform/os/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

SystemCalls& System()
{
    return SystemCalls::Current();
}

// Follows links, so a link to a folder counts as one; a path that cannot be examined does not.
bool IsDirectory(const Path& path)
{
    struct stat status = {};
    return System().PathStatus(path.c_str(), status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::optional<File> File::Open(const Path& path, Access access)
{
    // O_NONBLOCK keeps the open itself from waiting for the other end of a pipe, before the type
    // can be checked. O_NOCTTY keeps a terminal from becoming the controlling one.
    const int flags = (access == Access::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_NOCTTY;
    std::optional<File> file = Adopt(System().Open(path.c_str(), flags, 0));
    const std::optional<struct stat> status = file ? file->Status() : std::nullopt;
    if (!status)
        return std::nullopt;
    if (!S_ISREG(status->st_mode)) {
        // Closed before errno is set, because closing may change errno.
        file.reset();
        errno = S_ISDIR(status->st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    return file;
}

std::optional<File> File::CreateNew(const Path& path, mode_t mode)
{
    // O_EXCL makes the check and the creation one step, and a symbolic link at the name counts as
    // taken, even a dangling one.
    return Adopt(System().Open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, mode));
}

std::optional<File> File::CreateUnnamed(const Path& directory, mode_t mode)
{
    return Adopt(System().Open(directory.c_str(), O_RDWR | O_TMPFILE, mode));
}

std::optional<File> File::Adopt(int descriptor)
{
    if (descriptor < 0)
        return std::nullopt;
    return File(descriptor);
}

File::File(int descriptor)
    : Descriptor(descriptor)
{
}

// The -1 left behind tells the other destructor that there is nothing to close.
File::File(File&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, -1))
{
}

File& File::operator=(File&& other) noexcept
{
    // The descriptor held so far goes to `other` and is closed when that is destroyed, not here.
    // Moving a file onto itself changes nothing.
    std::swap(Descriptor, other.Descriptor);
    return *this;
}

File::~File()
{
    // Whoever wrote has called Sync, so closing has nothing left to report.
    if (Descriptor >= 0)
        ::close(Descriptor);
}

std::optional<size_t> File::ReadAt(int64_t offset, std::span<char> buffer) const
{
    // One read may return less than was asked. If 4 of 10 bytes arrive from offset 100, the next
    // call asks for 6 at 104. Only a count of 0 means the end of the file, and an interrupted call
    // is repeated.
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = System().Read(Descriptor, &buffer[done], buffer.size() - done, offset + done);
        if (count == 0)
            break;
        if (count > 0)
            done += count;
        else if (errno != EINTR)
            return std::nullopt;
    }
    return done;
}

bool File::WriteAt(int64_t offset, std::string_view bytes) const
{
    while (!bytes.empty()) {
        const ssize_t count = System().Write(Descriptor, bytes.data(), bytes.size(), offset);
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 is a failure too, or the loop might never end. Bytes written by earlier
        // rounds stay in the file.
        if (count <= 0)
            return false;
        bytes.remove_prefix(count);
        offset += count;
    }
    return true;
}

bool File::Truncate(int64_t size) const
{
    return System().Truncate(Descriptor, size) == 0;
}

bool File::Sync() const
{
    return System().Sync(Descriptor) == 0;
}

std::optional<struct stat> File::Status() const
{
    struct stat status = {};
    if (System().Status(Descriptor, status) != 0)
        return std::nullopt;
    return status;
}

std::optional<int64_t> File::Size() const
{
    const std::optional<struct stat> status = Status();
    if (!status)
        return std::nullopt;
    return status->st_size;
}

bool File::IsAt(const Path& path) const
{
    // Device and inode together identify a file, whatever names or links lead to it.
    const std::optional<struct stat> own = Status();
    struct stat named = {};
    return own && System().PathStatus(path.c_str(), named) == 0 && own->st_dev == named.st_dev
           && own->st_ino == named.st_ino;
}

bool File::IsNotAt(const Path& path) const
{
    // Not the opposite of IsAt: when either side cannot be examined, both return false, so neither
    // answer may be derived from the other.
    const std::optional<struct stat> own = Status();
    struct stat named = {};
    return own && System().PathStatus(path.c_str(), named) == 0
           && (own->st_dev != named.st_dev || own->st_ino != named.st_ino);
}

bool File::Link(const Path& path) const
{
    return System().Link(Descriptor, path.c_str()) == 0;
}

bool File::SetMode(mode_t mode) const
{
    return System().SetMode(Descriptor, mode) == 0;
}

bool File::SetOwner(uid_t user, gid_t group) const
{
    return System().SetOwner(Descriptor, user, group) == 0;
}

bool File::SetModificationTime(timespec time) const
{
    return System().SetModificationTime(Descriptor, time) == 0;
}

File::LockResult File::TryLock() const
{
    if (System().Lock(Descriptor) == 0)
        return LockResult::Locked;
    // EWOULDBLOCK means that another holder has the lock; other errors, such as a file system
    // without locks, are reported apart.
    return errno == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Failed;
}

std::optional<File> File::Duplicate() const
{
    return Adopt(System().Duplicate(Descriptor));
}

OpenTrouble WhyNotOpened(const Path& path)
{
    // Reads errno when it is called, so it must directly follow the call that failed.
    const auto trouble = [] {
        if (errno == ENOENT || errno == ENOTDIR)
            return OpenTrouble::Missing;
        return errno == EACCES || errno == EPERM ? OpenTrouble::Forbidden : OpenTrouble::Other;
    };
    struct stat status = {};
    if (System().PathStatus(path.c_str(), status) != 0)
        return trouble();
    // A folder, a pipe or a device, which opening would not reject or, for a pipe, might wait on for ever.
    if (!S_ISREG(status.st_mode))
        return OpenTrouble::NotAFile;
    return File::Open(path, File::Access::Read) ? OpenTrouble::None : trouble();
}

bool PathExists(const Path& path, Links links)
{
    // A path that cannot be examined counts as taken: nothing may be created over what might be there.
    struct stat status = {};
    const int result =
        links == Links::Follow ? System().PathStatus(path.c_str(), status) : System().LinkStatus(path.c_str(), status);
    // ENOTDIR means that a parent in the path is no folder, so nothing can stand at that name
    // either.
    return result == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> ReadWholeFile(const Path& path)
{
    const std::optional<File> file = File::Open(path, File::Access::Read);
    const std::optional<int64_t> size = file ? file->Size() : std::nullopt;
    if (!size)
        return std::nullopt;

    // The size is only a snapshot. If the file shrinks before the read, the string is cut to what
    // arrived; bytes added later are not read.
    std::string bytes(*size, '\0');
    const std::optional<size_t> count = file->ReadAt(0, bytes);
    if (!count)
        return std::nullopt;
    bytes.resize(*count);
    return bytes;
}

bool MakeDirectories(const Path& path)
{
    // An empty path stands for the current directory and ends the recursion: "a/b" leads to "a",
    // then to "".
    if (path.empty() || IsDirectory(path))
        return true;
    // The root is its own parent, so without the check for a relative part the recursion would not
    // end there.
    if (!path.has_relative_path() || !MakeDirectories(path.parent_path()))
        return false;
    if (System().MakeDirectory(path.c_str()) == 0)
        return true;
    // The reason stays in errno; a name that something else holds is no folder.
    const int error = errno;
    // The folder may exist by now: another process made it, or the path was "a/b/", whose parent
    // "a/b" has just been made.
    if (IsDirectory(path))
        return true;
    // IsDirectory may have changed errno, so the saved value is put back.
    errno = error == EEXIST ? ENOTDIR : error;
    return false;
}

bool RemoveFile(const Path& path)
{
    return System().Remove(path.c_str()) == 0;
}

std::optional<Space> FreeSpace(const Path& path)
{
    struct statvfs status = {};
    if (System().FileSystemStatus(path.c_str(), status) != 0)
        return std::nullopt;
    // f_bavail counts units of f_frsize: 1000 blocks of 4096 bytes make 4096000. The minimum of 1
    // keeps BlockSize from being zero.
    const uint64_t blockSize = std::max<uint64_t>(status.f_frsize, 1);
    return Space{static_cast<int64_t>(static_cast<uint64_t>(status.f_bavail) * blockSize),
                 static_cast<int64_t>(blockSize)};
}
