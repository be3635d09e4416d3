#pragma once

#include "platform/os/File.h"

// Writes a file all or nothing: the new content grows in a temporary file beside the target, is flushed, and is then
// renamed over it. The target keeps its permissions, and a symbolic link keeps pointing at it. A replacement that is
// dropped before Commit leaves no trace.
class FileReplacement {
public:
    // Fails when the target exists and is not a regular file that the user may write.
    [[nodiscard]] static std::optional<FileReplacement> Begin(const Path& target);
    // Whether Begin and Commit may succeed: the target is such a file, or none, in a folder that takes new files.
    [[nodiscard]] static bool IsAllowed(const Path& target);

    FileReplacement(FileReplacement&& other) noexcept;
    ~FileReplacement();

    File& Content() { return Content_; }
    [[nodiscard]] bool Append(std::string_view bytes);
    [[nodiscard]] bool Commit();

    // Commit can fail after the rename, when the directory cannot be flushed. Someone who keeps the file open must go
    // on with Content() whenever this is true, whatever Commit answered.
    bool HasReplaced() const { return Temporary.empty(); }

private:
    FileReplacement(File content, Path temporary, Path target);

    File Content_;
    Path Temporary;
    Path Target;
    int64_t Length = 0;
};

[[nodiscard]] bool ReplaceFile(const Path& path, std::string_view bytes);
