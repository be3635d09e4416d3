/*
 * Reads the installation script. Load makes sure that the file exists before it builds the object,
 * and each getter then looks its value up in Text anew, the single ones through Setting. The
 * values under "Files" and "Items" are lists, which are cut at commas into a fixed count of
 * fields.
 */
#include "setup/steps/SetupScript.h"

#include "platform/os/Strings.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view ScriptName = "SETUP.INI";

// A field that the value lacks is empty.
template<size_t Count>
std::array<std::string, Count> SplitAtCommas(std::string_view value)
{
    // With Count 3, "Editor, Y" becomes "Editor", "Y" and "". A fourth field would be dropped
    // without notice.
    std::array<std::string, Count> fields;
    for (std::string& field : fields) {
        const std::string_view text = value.substr(0, value.find(','));
        field = Trimmed(text);
        // No comma follows the last field, so the step past it is capped: remove_prefix must not
        // go beyond the end.
        value.remove_prefix(std::min(text.size() + 1, value.size()));
    }
    return fields;
}

bool CharInString(std::string_view text, char letter)
{
    // One match anywhere in the field is enough, in either case, so "y" and "Yes" both set a flag.
    return std::ranges::any_of(text, [&](char each) { return EqualIgnoringCase({&each, 1}, {&letter, 1}); });
}

} // namespace

std::optional<SetupScript> SetupScript::Load(const Path& distribution)
{
    if (!PathExists(distribution / ScriptName))
        return std::nullopt;
    return SetupScript(distribution);
}

SetupScript::SetupScript(const Path& distribution)
    : Distribution_(distribution)
    , Text(distribution / ScriptName)
{
}

std::string SetupScript::Name() const
{
    return Setting("Name");
}

std::string SetupScript::WindowTitle() const
{
    return "Brightfold(tm) Setup - " + Name();
}

std::string SetupScript::DefaultPath() const
{
    return Setting("DefaultPath");
}

int64_t SetupScript::SizeNeeded() const
{
    return LeadingNumber(Setting("SizeNeeded"));
}

std::string SetupScript::GroupName() const
{
    return Setting("GroupName");
}

std::vector<FileEntry> SetupScript::Files() const
{
    std::vector<FileEntry> files;
    for (const std::string& key : Text.Keys("Files")) {
        const auto [description, compressed, overwrite] = SplitAtCommas<3>(Text.Get("Files", key));
        files.push_back({key, description, CharInString(compressed, 'Y'), CharInString(overwrite, 'Y')});
    }
    return files;
}

std::vector<ItemEntry> SetupScript::Items() const
{
    std::vector<ItemEntry> items;
    for (const std::string& key : Text.Keys("Items")) {
        const auto [title, iconFile] = SplitAtCommas<2>(Text.Get("Items", key));
        items.push_back({key, title, iconFile});
    }
    return items;
}

std::string SetupScript::Setting(std::string_view key) const
{
    return std::string(Trimmed(Text.Get("Application", key)));
}
