/*
 * Stands in for the system's file calls and makes chosen ones report an I/O error. Every override
 * asks Fails() first, which counts the call and decides; a call that may succeed goes on to Real
 * with the same arguments. One counter serves all kinds of call, so a test can walk through an
 * operation without knowing which calls it makes.
 */
#pragma once

#include "platform/os/SystemCalls.h"

#include <cerrno>

// Makes one file call fail for as long as it lives, or that call and all after it. Loop over `call` until HasFailed
// stays false to fail every call of an operation in turn.
class FailingSystem : public SystemCalls {
public:
    // With a failing call of 2, Once fails the third call alone, while ForGood fails the third and
    // all that follow.
    enum class Failure { Once, ForGood };

    // Calls count from 0.
    FailingSystem(int call, Failure failure)
        : FailingCall(call)
        , Kind(failure)
    {
    }

    // Calls is already one past the last call made: after call 2 it is 3, and 3 > 2 holds. While
    // this is false, the failing call has not been reached.
    bool HasFailed() const { return Calls > FailingCall; }

    int Open(const char* path, int flags, mode_t mode) override { return Fails() ? -1 : Real.Open(path, flags, mode); }
    int Duplicate(int file) override { return Fails() ? -1 : Real.Duplicate(file); }
    ssize_t Read(int file, void* to, size_t size, off_t at) override
    {
        return Fails() ? -1 : Real.Read(file, to, size, at);
    }
    ssize_t Write(int file, const void* from, size_t size, off_t at) override
    {
        return Fails() ? -1 : Real.Write(file, from, size, at);
    }
    int Truncate(int file, off_t size) override { return Fails() ? -1 : Real.Truncate(file, size); }
    int Sync(int file) override { return Fails() ? -1 : Real.Sync(file); }
    int Lock(int file) override { return Fails() ? -1 : Real.Lock(file); }
    int Status(int file, struct stat& to) override { return Fails() ? -1 : Real.Status(file, to); }
    int PathStatus(const char* path, struct stat& to) override { return Fails() ? -1 : Real.PathStatus(path, to); }
    int LinkStatus(const char* path, struct stat& to) override { return Fails() ? -1 : Real.LinkStatus(path, to); }
    int CheckWritable(const char* path) override { return Fails() ? -1 : Real.CheckWritable(path); }
    ssize_t ReadLink(const char* path, char* to, size_t size) override
    {
        return Fails() ? -1 : Real.ReadLink(path, to, size);
    }
    int SetMode(int file, mode_t mode) override { return Fails() ? -1 : Real.SetMode(file, mode); }
    int SetOwner(int file, uid_t user, gid_t group) override { return Fails() ? -1 : Real.SetOwner(file, user, group); }
    int SetModificationTime(int file, timespec time) override
    {
        return Fails() ? -1 : Real.SetModificationTime(file, time);
    }
    int Link(int file, const char* path) override { return Fails() ? -1 : Real.Link(file, path); }
    int LinkPath(const char* from, const char* to) override { return Fails() ? -1 : Real.LinkPath(from, to); }
    int Rename(const char* from, const char* to) override { return Fails() ? -1 : Real.Rename(from, to); }
    int Remove(const char* path) override { return Fails() ? -1 : Real.Remove(path); }
    int MakeDirectory(const char* path) override { return Fails() ? -1 : Real.MakeDirectory(path); }
    int RemoveDirectory(const char* path) override { return Fails() ? -1 : Real.RemoveDirectory(path); }
    // Reports failure with a null pointer, where the other calls give -1.
    DIR* OpenDirectory(const char* path) override { return Fails() ? nullptr : Real.OpenDirectory(path); }
    int FileSystemStatus(const char* path, struct statvfs& to) override
    {
        return Fails() ? -1 : Real.FileSystemStatus(path, to);
    }

private:
    bool Fails()
    {
        // Failed calls take a number too. errno is set whatever the outcome; a call that goes on
        // to Real and fails there leaves its own reason instead.
        const int call = Calls++;
        errno = EIO;
        return Kind == Failure::Once ? call == FailingCall : call >= FailingCall;
    }

    int FailingCall;
    Failure Kind;
    int Calls = 0;
    SystemCalls Real;
    // Declared last, so that the counter and Real are ready before it is constructed and still
    // there while it is destroyed.
    Override Installed{*this};
};
