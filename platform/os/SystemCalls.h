#pragma once

#include "platform/os/Seam.h"

#include <cstddef>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

// Every file call that the programs make. Each answers as POSIX does: -1 and errno on failure.
class SystemCalls : public Seam<SystemCalls> {
public:
    virtual ~SystemCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual int Duplicate(int descriptor);
    virtual ssize_t Read(int descriptor, void* buffer, size_t size, off_t offset);
    virtual ssize_t Write(int descriptor, const void* buffer, size_t size, off_t offset);
    virtual int Truncate(int descriptor, off_t size);
    virtual int Sync(int descriptor);
    virtual int Lock(int descriptor);
    virtual int Status(int descriptor, struct stat& status);
    virtual int PathStatus(const char* path, struct stat& status);
    // As PathStatus, but a symbolic link tells of itself.
    virtual int LinkStatus(const char* path, struct stat& status);
    virtual int CheckWritable(const char* path);
    virtual ssize_t ReadLink(const char* path, char* buffer, size_t size);
    virtual int SetMode(int descriptor, mode_t mode);
    virtual int SetOwner(int descriptor, uid_t user, gid_t group);
    virtual int SetModificationTime(int descriptor, timespec time);
    // Gives an open file one more name; fails when the name is taken.
    virtual int Link(int descriptor, const char* path);
    // Gives the file or link at `from` one more name; a link is not followed. Fails when the name is taken.
    virtual int LinkPath(const char* from, const char* to);
    virtual int Rename(const char* from, const char* to);
    virtual int Remove(const char* path);
    virtual int MakeDirectory(const char* path);
    // Removes an empty directory.
    virtual int RemoveDirectory(const char* path);
    // Null and errno on failure; the listing is read with readdir and closed with closedir.
    virtual DIR* OpenDirectory(const char* path);
    virtual int FileSystemStatus(const char* path, struct statvfs& status);
};
