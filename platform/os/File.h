#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>

using Path = std::filesystem::path;

// Whether a symbolic link stands for the file that it names, or only for itself.
enum class Links { Follow, AsTheyStand };

// An open regular file that closes itself. Reads and writes name their offset; there is no current position.
class File {
public:
    enum class Access { Read, ReadWrite };
    enum class LockResult { Locked, HeldElsewhere, Failed };

    // Refuses anything but a regular file, so that a pipe or a device cannot make the program wait.
    [[nodiscard]] static std::optional<File> Open(const Path& path, Access access);
    // Fails when the name is taken.
    [[nodiscard]] static std::optional<File> CreateNew(const Path& path, mode_t mode);
    // A file in `directory` without a name, which is gone when its last handle closes unless Link names it. Fails
    // with EOPNOTSUPP or EISDIR where the file system has no such files.
    [[nodiscard]] static std::optional<File> CreateUnnamed(const Path& directory, mode_t mode);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    // The count of bytes read, which is short only at the end of the file.
    [[nodiscard]] std::optional<size_t> ReadAt(int64_t offset, std::span<char> buffer) const;
    [[nodiscard]] bool WriteAt(int64_t offset, std::string_view bytes) const;
    [[nodiscard]] bool Truncate(int64_t size) const;
    // Returns once everything written is on the disk.
    [[nodiscard]] bool Sync() const;

    [[nodiscard]] std::optional<struct stat> Status() const;
    [[nodiscard]] std::optional<int64_t> Size() const;
    // Whether `path` names this very file now.
    [[nodiscard]] bool IsAt(const Path& path) const;
    // Whether `path` names another file, as far as can be told: false when either cannot be examined.
    [[nodiscard]] bool IsNotAt(const Path& path) const;
    // Gives the file one more name. Fails when the name is taken.
    [[nodiscard]] bool Link(const Path& path) const;
    [[nodiscard]] bool SetMode(mode_t mode) const;
    [[nodiscard]] bool SetOwner(uid_t user, gid_t group) const;
    [[nodiscard]] bool SetModificationTime(timespec time) const;

    // Takes the advisory lock without waiting. It lasts until this file and its duplicates are closed.
    [[nodiscard]] LockResult TryLock() const;
    // A second handle that shares this one's lock.
    [[nodiscard]] std::optional<File> Duplicate() const;

private:
    explicit File(int descriptor);
    static std::optional<File> Adopt(int descriptor);

    int Descriptor;
};

[[nodiscard]] bool PathExists(const Path& path, Links links = Links::Follow);

// Why File::Open would fail for reading, as far as the user can do something about it.
enum class OpenTrouble { None, Missing, Forbidden, NotAFile, Other };
[[nodiscard]] OpenTrouble WhyNotOpened(const Path& path);
[[nodiscard]] std::optional<std::string> ReadWholeFile(const Path& path);
// Makes the directory and any missing parents. True when it exists afterwards.
[[nodiscard]] bool MakeDirectories(const Path& path);
[[nodiscard]] bool RemoveFile(const Path& path);
struct Space {
    int64_t Available; // The bytes that an ordinary user may still write.
    int64_t BlockSize; // The unit in which the file system gives them.
};
// The room on the file system that holds `path`.
[[nodiscard]] std::optional<Space> FreeSpace(const Path& path);
