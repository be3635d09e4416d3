/*
 * Moves the program's settings between the members of TSysPrefs and one section of an ini file.
 * Load and Save both walk the Switches and Margins tables, so a setting added to a table is read
 * and written alike. The on/off settings share a single decimal number, one bit each, while
 * minutes and margins stay text until a getter converts them. The destructor picks between a full
 * save and clearing a single stored bit.
 */
#include "store/settings/SysPrefs.h"

#include "platform/os/Profile.h"
#include "platform/os/Strings.h"
#include "platform/os/UserDirectories.h"

#include <charconv>
#include <cmath>
#include <tuple>

namespace {

constexpr std::string_view Section = "Prefs";
constexpr std::string_view MinutesKey = "Minutes";
constexpr std::string_view SwitchesKey = "Settings";
constexpr size_t MaxSwitchesLength = 6;
constexpr int SaveSetupOnExitBit = 0x04;

// Save builds its number from these rows alone, starting at 0, so a bit without a row is not
// carried over.
constexpr std::pair<int, bool TSysPrefs::*> Switches[] = {
    {0x01, &TSysPrefs::BalloonHelp},  {0x02, &TSysPrefs::Alarms}, {SaveSetupOnExitBit, &TSysPrefs::SaveSetupOnExit},
    {0x08, &TSysPrefs::MilitaryTime}, {0x20, &TSysPrefs::Hints},  {0x40, &TSysPrefs::WelcomeDialog},
};

constexpr std::pair<std::string_view, std::string TSysPrefs::*> Margins[] = {
    {"Top", &TSysPrefs::TopMargin},
    {"Left", &TSysPrefs::LeftMargin},
    {"Bottom", &TSysPrefs::BottomMargin},
    {"Right", &TSysPrefs::RightMargin},
};

// Blanks are trimmed before the cut, so they do not use up the permitted length.
std::string ReadText(const Profile& profile, std::string_view key, std::string_view fallback, size_t maxLength)
{
    return std::string(Trimmed(profile.Get(Section, key, fallback)).substr(0, maxLength));
}

int64_t ReadSwitches(const Profile& profile)
{
    // 103 is 0x67, that is 1 + 2 + 4 + 32 + 64: everything in Switches is on except MilitaryTime.
    return LeadingNumber(ReadText(profile, SwitchesKey, "103", MaxSwitchesLength));
}

// Without this the switch could never be turned off for good. Every other setting stays as it is stored.
void StoreSaveSetupOff(const Path& fileName)
{
    // Works on the number in the file, not on the members, so unsaved changes to other switches
    // stay unsaved. A stored 103 becomes 99.
    Profile profile(fileName);
    const int64_t stored = ReadSwitches(profile);
    if (!(stored & SaveSetupOnExitBit))
        return;
    profile.Set(Section, SwitchesKey, std::to_string(stored & ~SaveSetupOnExitBit));
    std::ignore = profile.Save();
}

// The decimal mark is a point, whatever the user's locale says.
double Inches(std::string_view text)
{
    text = Trimmed(text);
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double inches = 0;
    std::from_chars(text.data(), text.data() + text.size(), inches);
    // Text that is no number leaves the 0 in place, but from_chars also reads "inf" and "nan",
    // which must not reach a page layout.
    return std::isfinite(inches) ? inches : 0;
}

} // namespace

Path DefaultSettingsFile()
{
    return ConfigDirectory() / "dayloom" / "dayloom.ini";
}

TSysPrefs::TSysPrefs(Path fileName)
    : FileName(std::move(fileName))
{
    Load();
}

TSysPrefs::~TSysPrefs()
{
    if (SaveSetupOnExit)
        Save();
    else
        StoreSaveSetupOff(FileName);
}

void TSysPrefs::Load()
{
    const Profile profile(FileName);
    AlarmMinutes = ReadText(profile, MinutesKey, "15", MaxMinutesLength);
    const int64_t bits = ReadSwitches(profile);
    for (const auto& [bit, isOn] : Switches)
        this->*isOn = (bits & bit) != 0;
    for (const auto& [key, margin] : Margins)
        this->*margin = ReadText(profile, key, "0.5", MaxMarginLength);
}

void TSysPrefs::Save() const
{
    int bits = 0;
    for (const auto& [bit, isOn] : Switches)
        bits |= this->*isOn ? bit : 0;

    Profile profile(FileName);
    // The texts go out as they stand; trimming and cutting happen at the next Load.
    profile.Set(Section, MinutesKey, AlarmMinutes);
    profile.Set(Section, SwitchesKey, std::to_string(bits));
    for (const auto& [key, margin] : Margins)
        profile.Set(Section, key, this->*margin);
    // Settings that cannot be stored are not worth stopping the user for: they hold until the program ends.
    std::ignore = profile.Save();
}

void TSysPrefs::SetHints(bool on)
{
    // Save writes the whole set, so other changes made in memory so far are stored along with this
    // one.
    Hints = on;
    Save();
}

void TSysPrefs::SetWelcome(bool on)
{
    WelcomeDialog = on;
    Save();
}

int TSysPrefs::GetAlarmMinutes() const
{
    return static_cast<int>(LeadingNumber(AlarmMinutes));
}

double TSysPrefs::GetTopMargin() const
{
    return Inches(TopMargin);
}

double TSysPrefs::GetLeftMargin() const
{
    return Inches(LeftMargin);
}

double TSysPrefs::GetBottomMargin() const
{
    return Inches(BottomMargin);
}

double TSysPrefs::GetRightMargin() const
{
    return Inches(RightMargin);
}
