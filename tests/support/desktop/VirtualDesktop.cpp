#include "tests/support/desktop/VirtualDesktop.h"

#include "platform/os/Strings.h"
#include "tests/support/plain/LibraryLeaks.h"

#include <ctime>

namespace {

// The programs go by the real clock. In this zone midnight is half a day away.
std::string ZoneWhereItIsNoon()
{
    constexpr int noon = 12;
    const std::time_t now = std::time(nullptr);
    return Printf("NOON%+d", std::gmtime(&now)->tm_hour - noon);
}

} // namespace

VirtualDesktop::VirtualDesktop()
    : Variables{
          std::string("PATH=") + std::getenv("PATH"),
          "HOME=" + Home().string(),
          "XDG_RUNTIME_DIR=" + Runtime.Root().string(),
          "LANG=C.UTF-8",
          "TZ=" + ZoneWhereItIsNoon(),
          "LSAN_OPTIONS=suppressions=" + (Runtime / "leaks").string(),
      }
{
    for (const auto& [name, value] : MachineShutOut)
        Variables.push_back(std::string(name) + "=" + value);
    WriteFile(Runtime / "leaks", LibraryLeaks);
    if (!StartServer())
        Trouble_ = "Xvfb did not start. " + Server->Errors();
    else if (!StartWindowManager())
        Trouble_ = "openbox did not start. " + WindowManager->Errors();
}

bool VirtualDesktop::StartServer()
{
    // The server picks a free display and prints its number once it listens. It has only the socket that is no file,
    // and so leaves nothing behind. Keys do not repeat (-r), however late their release comes on a crowded machine.
    Server = Start({"Xvfb", "-displayfd", "1", "-nolisten", "unix", "-noreset", "-nocursor", "-r", "-screen", "0",
                    Printf("%dx%dx24", Width, Height), "-fbdir", Runtime.Root()});
    if (!Eventually([&] { return Server->Output().ends_with('\n') || !Server->IsRunning(); }) || !Server->IsRunning())
        return false;
    Variables.push_back("DISPLAY=:" + std::to_string(LeadingNumber(Server->Output())));
    return true;
}

bool VirtualDesktop::StartWindowManager()
{
    // It shows signs of life well before it attends to windows. Only an obeyed request proves that it does.
    const std::string desktopCount = "7";
    const auto obeys = [&] {
        return Run({"xdotool", "set_num_desktops", desktopCount, "get_num_desktops"}) == desktopCount + "\n";
    };
    WindowManager = Start({"openbox", "--sm-disable"});
    return Eventually([&] { return obeys() || !WindowManager->IsRunning(); }) && WindowManager->IsRunning();
}

void VirtualDesktop::RememberCalendar(const Path& calendar) const
{
    const Path folder = Home() / ".config/dayloom";
    std::filesystem::create_directories(folder);
    WriteFile(folder / "dayloom.ini", "[Prefs]\nSettings=7\n[DBObject]\nFileName=" + calendar.string() + "\n");
}

std::unique_ptr<ChildProcess> VirtualDesktop::Start(const CommandLine& command) const
{
    return std::make_unique<ChildProcess>(command, Variables, Home());
}

std::optional<std::string> VirtualDesktop::Run(const CommandLine& command) const
{
    const std::unique_ptr<ChildProcess> tool = Start(command);
    if (!tool->WaitForEnd() || !tool->HasSucceeded())
        return std::nullopt;
    return tool->Output();
}
