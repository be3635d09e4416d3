#pragma once

#include "tests/support/desktop/ChildProcess.h"
#include "tests/support/plain/Sandbox.h"

struct DesktopShape {
    static constexpr int DefaultWidth = 1024;
    static constexpr int DefaultHeight = 768;

    int Width = DefaultWidth;
    int Height = DefaultHeight;
    // For the programs only, as "NAME=value": QT_SCALE_FACTOR, say.
    Environment Variables;
    // The programs run on a Wayland compositor, which shows its screen in a window as large as the X server's.
    bool Wayland = false;
};

// An X server without a monitor, a window manager, and a user with an empty home. What runs here reaches nothing of
// the real desktop, and no printer.
class VirtualDesktop {
public:
    explicit VirtualDesktop(DesktopShape shape = {});

    // Why the desktop did not come up. Empty when it did.
    const std::string& Trouble() const { return Trouble_; }
    const Path& Home() const { return Home_.Root(); }
    // The pixels of the screen as they are at any moment, four bytes each, are the end of this file.
    Path ScreenFile() const { return Runtime / "Xvfb_screen0"; }

    // Leaves the settings of a user who has turned off the welcome and the hints, and last worked on this calendar.
    void RememberCalendar(const Path& calendar) const;

    // A program, which finds the shape's variables and these and, on Wayland, the compositor.
    [[nodiscard]] std::unique_ptr<ChildProcess> StartProgram(const CommandLine& command,
                                                             const Environment& more = {}) const;
    // A tool, which works on the X server.
    [[nodiscard]] std::unique_ptr<ChildProcess> Start(const CommandLine& command) const;
    // Runs a tool to its end. Gives its output, or nothing when it fails.
    [[nodiscard]] std::optional<std::string> Run(const CommandLine& command) const;

private:
    bool StartServer();
    bool StartWindowManager();
    bool StartCompositor();

    TempDirectory Home_;
    TempDirectory Runtime;
    DesktopShape Shape;
    Environment Variables;
    std::unique_ptr<ChildProcess> Server;
    std::unique_ptr<ChildProcess> WindowManager;
    std::unique_ptr<ChildProcess> Compositor;
    std::string Trouble_;
};
