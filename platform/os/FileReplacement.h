#pragma once

#include "platform/os/File.h"

// Writes a file all or nothing: the new content grows in a temporary file beside the target, is flushed, and is then
// renamed over it. A replacement that is dropped before Commit leaves no trace, and neither does one whose process is
// killed: the temporary file has no name until Commit, or, where the file system cannot do that, it is locked while it
// is written and cleared by the next replacement in its folder.
class FileReplacement {
public:
    // Fails when the target exists and is not a regular file that the user may write, or a link to be replaced.
    // Following links, a link at the target keeps pointing at the file that it names, which is replaced and keeps its
    // owner and permissions. Taking links as they stand, as an installer must in a folder that others may write, the
    // link itself is replaced, and the new file takes nothing from what stood there.
    [[nodiscard]] static std::optional<FileReplacement> Begin(const Path& target, Links links = Links::Follow);
    // Whether Begin and Commit may succeed: the target is such a file, or none, in a folder that takes new files.
    [[nodiscard]] static bool IsAllowed(const Path& target);

    FileReplacement(FileReplacement&& other) noexcept;
    ~FileReplacement();

    File& Content() { return Content_; }
    [[nodiscard]] bool Append(std::string_view bytes);
    [[nodiscard]] bool Commit();

    // Commit can fail after the rename, when the directory cannot be flushed. Someone who keeps the file open must go
    // on with Content() whenever this is true, whatever Commit answered.
    bool HasReplaced() const { return Replaced; }

private:
    FileReplacement(File content, Path temporary, Path target);
    static std::optional<FileReplacement> Create(const Path& target, mode_t mode);
    bool NameContent();

    File Content_;
    Path Temporary; // Empty while the content has no name.
    Path Target;
    int64_t Length = 0;
    bool Replaced = false;
};

// Gives what stands at `path`, a file or a link, a second, temporary name beside it, so that it can be put back once a
// replacement has taken its place. Nullopt and errno when it cannot. What is kept and never put back is cleared, as a
// temporary that a process left, by the next replacement in its folder.
[[nodiscard]] std::optional<Path> KeepAside(const Path& path);

[[nodiscard]] bool ReplaceFile(const Path& path, std::string_view bytes);
