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

// Nested in the X server, where its window takes the keys and clicks that xdotool sends. The window fills the X
// server's screen, with no frame of openbox's, and has its size, so that its screen is the X server's pixel for pixel.
// The desktop has no panel, whose launcher a stray click would start, no keyboard on the screen, which would cover its
// foot whenever a text field takes the keyboard, and no animations: while a closed window faded out, the keyboard would
// not go on to the next, and a key pressed meanwhile would be lost.
bool VirtualDesktop::StartCompositor()
{
    const std::string socket = "wayland-dayloom";
    const Path settings = Runtime / "weston.ini";
    WriteFile(settings, "[core]\nidle-time=0\n[shell]\npanel-position=none\nanimation=none\nclose-animation=none\n"
                        "startup-animation=none\n[input-method]\npath=\n");
    Compositor =
        Start({"weston", "--backend=x11-backend.so", "--use-pixman", "--fullscreen", Printf("--width=%d", Shape.Width),
               Printf("--height=%d", Shape.Height), "--socket=" + socket, "--config=" + settings.string()});
    const Path socketFile = Runtime / socket;
    if (!Eventually([&] { return PathExists(socketFile) || !Compositor->IsRunning(); }) || !Compositor->IsRunning())
        return false;
    // Qt's Wayland plugin and the graphics library that it loads keep their caches until the process ends, and the
    // library is unloaded before the leak sanitizer looks, which then cannot tell whose they are. The programs' own
    // leaks are looked for on X11.
    Shape.Variables.insert(Shape.Variables.end(),
                           {"WAYLAND_DISPLAY=" + socket, "QT_QPA_PLATFORM=wayland", "ASAN_OPTIONS=detect_leaks=0"});
    // It moves its pointer by as much as the X server's moves from where it first saw that, and starts it in the top
    // left corner. Once the X server's has been seen there too, the two go together.
    const auto hasDrawn = [&] {
        const std::string screen = ReadWholeFile(ScreenFile()).value_or("");
        const size_t pixels = static_cast<size_t>(Shape.Width) * Shape.Height * 4;
        return screen.size() >= pixels && screen.find_first_not_of('\0', screen.size() - pixels) != std::string::npos;
    };
    if (!Eventually([&] { return hasDrawn() || !Compositor->IsRunning(); }) || !Compositor->IsRunning())
        return false;
    return Run({"xdotool", "mousemove", "1", "1", "mousemove", "0", "0"}).has_value();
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
