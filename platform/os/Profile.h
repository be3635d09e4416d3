#pragma once

#include "platform/os/File.h"

#include <vector>

// A settings (INI) file, read whole when the object is made and written whole by Save. Sections and keys match without
// regard to case and keep their order, values are verbatim, and every line that is not changed stays as it was.
class Profile {
public:
    // A missing file reads as an empty one.
    explicit Profile(Path path);

    bool HasSection(std::string_view section) const;
    std::vector<std::string> Keys(std::string_view section) const;
    std::string Get(std::string_view section, std::string_view key, std::string_view fallback = {}) const;

    // A value with a line break cannot be stored; it leaves the key empty.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void RemoveSection(std::string_view section);

    // Fails without writing when the file was there but could not be read.
    [[nodiscard]] bool Save() const;

private:
    // Indexes into Lines: the section's heading, and the line after its last.
    struct Range {
        size_t Heading;
        size_t End;
    };

    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<size_t> FindKey(Range section, std::string_view key) const;

    Path FileName;
    bool IsReadable = true;
    std::string Mark; // A byte-order mark that the file began with, kept for its writing.
    std::string LineEnd = "\n";
    std::vector<std::string> Lines; // Each with its own line end.
};
