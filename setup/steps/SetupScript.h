#pragma once

#include "platform/os/Profile.h"

struct FileEntry {
    std::string Key; // The file's name in the distribution.
    std::string Description;
    bool IsCompressed = false;
    bool Overwrites = false;
};

struct ItemEntry {
    std::string Key; // The program's name in the destination.
    std::string Title;
    std::string IconFile;
};

// The installation script, SETUP.INI, which stands in the distribution beside the installer. Its text is UTF-8.
class SetupScript {
public:
    // Nothing when the distribution has no script.
    [[nodiscard]] static std::optional<SetupScript> Load(const Path& distribution);

    const Path& Distribution() const { return Distribution_; }

    std::string Name() const;
    std::string WindowTitle() const;
    std::string DefaultPath() const;
    // In bytes; 0 when it is missing or not a number.
    int64_t SizeNeeded() const;
    std::string GroupName() const;

    // Both in the script's order.
    std::vector<FileEntry> Files() const;
    std::vector<ItemEntry> Items() const;

private:
    explicit SetupScript(const Path& distribution);

    std::string Setting(std::string_view key) const;

    Path Distribution_;
    Profile Text;
};
