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

VirtualDesktop::VirtualDesktop(DesktopShape shape)
    : Shape(std::move(shape))
    , Variables{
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
    else if (Shape.Wayland && !StartCompositor())
        Trouble_ = "weston did not start. " + Compositor->Errors();
}

bool VirtualDesktop::StartServer()
{
    // The server picks a free display and prints its number once it listens. It has only the socket that is no file,
    // and so leaves nothing behind. Keys do not repeat (-r), however late their release comes on a crowded machine.
    Server = Start({"Xvfb", "-displayfd", "1", "-nolisten", "unix", "-noreset", "-nocursor", "-r", "-screen", "0",
                    Printf("%dx%dx24", Shape.Width, Shape.Height), "-fbdir", Runtime.Root()});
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

// Nested in the X server, where its window takes the keys that xdotool sends, and whose screen shows what it shows.
// Its screen is the size of its window, which openbox puts at the top left corner of the X server's.
bool VirtualDesktop::StartCompositor()
{
    const std::string socket = "wayland-dayloom";
    Compositor = Start({"weston", "--backend=x11-backend.so", "--use-pixman", "--idle-time=0", "--socket=" + socket,
                        Printf("--width=%d", Shape.Width), Printf("--height=%d", Shape.Height)});
    const Path socketFile = Runtime / socket;
    if (!Eventually([&] { return PathExists(socketFile) || !Compositor->IsRunning(); }) || !Compositor->IsRunning())
        return false;
    Shape.Variables.insert(Shape.Variables.end(), {"WAYLAND_DISPLAY=" + socket, "QT_QPA_PLATFORM=wayland"});
    return true;
}

void VirtualDesktop::RememberCalendar(const Path& calendar) const
{
    const Path folder = Home() / ".config/dayloom";
    std::filesystem::create_directories(folder);
    WriteFile(folder / "dayloom.ini", "[Prefs]\nSettings=7\n[DBObject]\nFileName=" + calendar.string() + "\n");
}

std::unique_ptr<ChildProcess> VirtualDesktop::StartProgram(const CommandLine& command, const Environment& more) const
{
    Environment variables = Variables;
    variables.insert(variables.end(), Shape.Variables.begin(), Shape.Variables.end());
    variables.insert(variables.end(), more.begin(), more.end());
    return std::make_unique<ChildProcess>(command, variables, Home());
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
