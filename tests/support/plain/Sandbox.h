#pragma once

#include "platform/os/Clock.h"
#include "platform/os/File.h"

#include <deque>
#include <utility>
#include <vector>

// A fresh directory that is removed with everything in it.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const Path& Root() const { return Root_; }
    Path operator/(const Path& name) const { return Root_ / name; }
    // The names in it, sorted.
    std::vector<std::string> Entries() const;

private:
    Path Root_;
};

// Sets an environment variable for as long as it lives. "TZ" takes effect at once.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string Name;
    std::optional<std::string> Previous;
};

// What keeps a test, and every program that it starts, from the services of the machine that runs it: its printers,
// its buses, the desktop portal, and the desktop's settings for Qt. The language is no one's in particular.
inline constexpr std::pair<const char*, const char*> MachineShutOut[] = {
    {"CUPS_SERVER", "/dev/null"},
    {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
    {"DBUS_SYSTEM_BUS_ADDRESS", "disabled:"},
    // Qt asks the portal at start and keeps the question until the answer comes. Without a bus none comes, and the
    // leak sanitizer would report what was kept.
    {"QT_NO_XDG_DESKTOP_PORTAL", "1"},
    {"QT_QPA_PLATFORMTHEME", ""},
    {"QT_STYLE_OVERRIDE", ""},
    {"LC_ALL", "C.UTF-8"},
};

// Keeps the tests away from the user's home, settings and time zone, and from the machine's services.
struct Sandbox {
    Sandbox();

    TempDirectory Home;
    ScopedVariable HomeVariable{"HOME", Home.Root()};
    ScopedVariable Config{"XDG_CONFIG_HOME", Home / ".config"};
    ScopedVariable Data{"XDG_DATA_HOME", Home / ".local/share"};
    ScopedVariable Runtime{"XDG_RUNTIME_DIR", Home.Root()};
    // The font library writes a cache for every folder of fonts that the system's cache lacks, as a user who is not
    // root. It goes apart, so that the home holds only what the programs made.
    TempDirectory Caches;
    ScopedVariable CacheVariable{"XDG_CACHE_HOME", Caches.Root()};
    ScopedVariable Zone{"TZ", "UTC"};
    std::deque<ScopedVariable> ShutOut;
};

// Stops the program's clock at a local time for as long as it lives.
class FixedClock : public Clock {
public:
    explicit FixedClock(const LocalTime& time) { Set(time); }

    void Set(const LocalTime& time) { Time = FromLocalTime(time); }
    void Advance(int64_t seconds) { Time += seconds; }
    UnixTime Now() const override { return Time; }

private:
    UnixTime Time = 0;
    Override Installed{*this};
};

// For fixtures: both fail the test when they cannot do their work.
void WriteFile(const Path& path, std::string_view bytes);
std::string ReadFile(const Path& path);
