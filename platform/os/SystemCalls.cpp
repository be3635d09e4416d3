/*
 * Hands each call to the system function beneath it; these versions answer while no Override is in
 * place. Results and errno come back unchanged, so a call that was interrupted, or that moved
 * fewer bytes than asked, is for the caller to continue.
 */
#include "platform/os/SystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

int SystemCalls::Open(const char* path, int flags, mode_t mode)
{
    // Setting close-on-exec while opening leaves no moment in which a program started by another
    // thread could inherit the descriptor.
    return ::open(path, flags | O_CLOEXEC, mode);
}

int SystemCalls::Duplicate(int descriptor)
{
    // A plain dup would drop the close-on-exec flag. The copy shares the file position and any
    // flock lock with the original.
    return ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
}

ssize_t SystemCalls::Read(int descriptor, void* buffer, size_t size, off_t offset)
{
    // Reading at an explicit offset leaves the shared file position alone, so duplicates do not
    // disturb each other.
    return ::pread(descriptor, buffer, size, offset);
}

ssize_t SystemCalls::Write(int descriptor, const void* buffer, size_t size, off_t offset)
{
    return ::pwrite(descriptor, buffer, size, offset);
}

int SystemCalls::Truncate(int descriptor, off_t size)
{
    return ::ftruncate(descriptor, size);
}

int SystemCalls::Sync(int descriptor)
{
    return ::fsync(descriptor);
}

int SystemCalls::Lock(int descriptor)
{
    // Fails at once with EWOULDBLOCK when another holds the lock, instead of waiting. The lock
    // lasts until the last duplicate of the descriptor is closed, or until it is released.
    return ::flock(descriptor, LOCK_EX | LOCK_NB);
}

int SystemCalls::Status(int descriptor, struct stat& status)
{
    return ::fstat(descriptor, &status);
}

int SystemCalls::PathStatus(const char* path, struct stat& status)
{
    return ::stat(path, &status);
}

int SystemCalls::LinkStatus(const char* path, struct stat& status)
{
    return ::lstat(path, &status);
}

int SystemCalls::CheckWritable(const char* path)
{
    // access asks for the real user, not the effective one, and follows links.
    return ::access(path, W_OK);
}

ssize_t SystemCalls::ReadLink(const char* path, char* buffer, size_t size)
{
    // The result is not null-terminated; the returned count is its length. A count equal to `size`
    // may mean that the target was cut short.
    return ::readlink(path, buffer, size);
}

int SystemCalls::SetMode(int descriptor, mode_t mode)
{
    return ::fchmod(descriptor, mode);
}

int SystemCalls::SetOwner(int descriptor, uid_t user, gid_t group)
{
    return ::fchown(descriptor, user, group);
}

int SystemCalls::SetModificationTime(int descriptor, timespec time)
{
    // futimens takes the access time first and the modification time second.
    const timespec accessAndModification[] = {time, time};
    return ::futimens(descriptor, accessAndModification);
}

int SystemCalls::Link(int descriptor, const char* path)
{
    // The descriptor's name under /proc may be linked by anyone; the descriptor itself only with a privilege.
    const std::string name = "/proc/self/fd/" + std::to_string(descriptor);
    // The name under /proc is itself a symbolic link, so it must be followed to reach the open
    // file.
    if (::linkat(AT_FDCWD, name.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0)
        return 0;
    // ENOENT can mean that /proc is not there, so the descriptor is tried directly. Other errors,
    // such as EEXIST for a taken name, go straight back with errno intact.
    return errno == ENOENT ? ::linkat(descriptor, "", AT_FDCWD, path, AT_EMPTY_PATH) : -1;
}

int SystemCalls::LinkPath(const char* from, const char* to)
{
    return ::linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int SystemCalls::Rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

int SystemCalls::Remove(const char* path)
{
    return ::unlink(path);
}

int SystemCalls::MakeDirectory(const char* path)
{
    // All permissions are asked for, and the process's umask takes away what the user does not
    // want to grant.
    return ::mkdir(path, ACCESSPERMS);
}

int SystemCalls::RemoveDirectory(const char* path)
{
    return ::rmdir(path);
}

DIR* SystemCalls::OpenDirectory(const char* path)
{
    return ::opendir(path);
}

int SystemCalls::FileSystemStatus(const char* path, struct statvfs& status)
{
    return ::statvfs(path, &status);
}
