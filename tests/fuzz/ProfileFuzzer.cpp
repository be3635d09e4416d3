// Takes any bytes as the settings file. Whatever is set must read back after a save, and nothing else may change.

#include "platform/os/Profile.h"
#include "store/settings/SysPrefs.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/plain/Sandbox.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Values are fetched by key, so this also checks that every key that is listed can be looked up.
Entries EntriesOf(const Profile& profile, std::string_view section)
{
    Entries entries;
    for (const std::string& key : profile.Keys(section))
        entries.emplace_back(key, profile.Get(section, key));
    return entries;
}

auto ValuesOf(const TSysPrefs& prefs)
{
    const double margins[] = {prefs.GetTopMargin(), prefs.GetLeftMargin(), prefs.GetBottomMargin(),
                              prefs.GetRightMargin()};
    // A NaN margin would differ from itself and make every later comparison of these tuples fail,
    // so it is ruled out here.
    Require(std::ranges::all_of(margins, [](double inches) { return std::isfinite(inches); }));
    return std::tuple(prefs.BalloonHelp, prefs.Alarms, prefs.SaveSetupOnExit, prefs.MilitaryTime, prefs.Hints,
                      prefs.WelcomeDialog, prefs.GetAlarmMinutes(), std::to_array(margins));
}

void SaveUnchanged(const Path& path, const std::string& bytes)
{
    Require(Profile(path).Save());
    // Only a last line that lacks its end is given one.
    const std::string saved = ReadFile(path);
    // For example, "[A]" may come back as "[A]\n", while "[A]\n" must come back byte for byte.
    Require(bytes.ends_with('\n') ? saved == bytes : saved.starts_with(bytes));
}

void SetAndReread(const Path& path, const std::string& value)
{
    Profile profile(path);
    for (const std::string& key : profile.Keys("Window"))
        profile.Set("Window", key, value);
    profile.Set("DBObject", "FileName", value);
    // The input may have brought its own Shared entries. With them gone, File1 must be the only
    // one on rereading.
    profile.RemoveSection("Shared");
    profile.Set("Shared", "File1", value);
    Require(profile.Save());

    const Profile reread(path);
    // A value with a line break is expected back as empty: "a\nb" would otherwise spill into a
    // line of its own.
    const std::string stored = value.find_first_of("\r\n") == std::string::npos ? value : "";
    // The names are in another case than when they were set, since lookups ignore case.
    Require(reread.Get("dbobject", "FILENAME", "missing") == stored);
    Require(EntriesOf(reread, "Shared") == Entries{{"File1", stored}});
    for (const auto& entry : EntriesOf(reread, "Window"))
        Require(entry.second == stored);
}

void SaveProgramSettings(const Path& path)
{
    const auto loaded = ValuesOf(TSysPrefs(path));
    TSysPrefs prefs(path);
    // Loading the settings a second time must give the same values, so neither loading nor
    // discarding the first object may alter them.
    Require(ValuesOf(prefs) == loaded);

    prefs.SetHints(!prefs.Hints);
    // No save is called: the setter itself must have written the file for a fresh object to agree.
    Require(ValuesOf(TSysPrefs(path)) == ValuesOf(prefs));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One directory serves every input in the process, and each input overwrites the same file in
    // it.
    static const Sandbox sandbox;
    UnflushedSystem system;
    const Path path = sandbox.Home / "fuzzed.ini";
    const std::string bytes(data, data + size);
    WriteFile(path, bytes);

    // Each half of the run edits some sections and must leave another alone: first Prefs is held
    // against edits to Window, DBObject and Shared, then Window against a change of the program
    // settings.
    const Entries prefs = EntriesOf(Profile(path), "Prefs");
    SaveUnchanged(path, bytes);
    constexpr size_t valueLength = 8;
    // The value is the tail of the input: 20 bytes give the last 8, from offset 12, and 3 bytes
    // give all 3.
    SetAndReread(path, bytes.substr(size - std::min(size, valueLength)));
    Require(EntriesOf(Profile(path), "Prefs") == prefs);

    const Entries window = EntriesOf(Profile(path), "Window");
    SaveProgramSettings(path);
    Require(EntriesOf(Profile(path), "Window") == window);
    return 0;
}
