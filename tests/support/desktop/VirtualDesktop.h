#pragma once

#include "tests/support/desktop/ChildProcess.h"
#include "tests/support/plain/Sandbox.h"

// An X server without a monitor, a window manager, and a user with an empty home. What runs here reaches nothing of
// the real desktop, and no printer.
class VirtualDesktop {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 768;

    VirtualDesktop();

    // Why the desktop did not come up. Empty when it did.
    const std::string& Trouble() const { return Trouble_; }
    const Path& Home() const { return Home_.Root(); }
    // The pixels of the screen as they are at any moment, four bytes each, are the end of this file.
    Path ScreenFile() const { return Runtime / "Xvfb_screen0"; }

    // Leaves the settings of a user who has turned off the welcome and the hints, and last worked on this calendar.
    void RememberCalendar(const Path& calendar) const;

    [[nodiscard]] std::unique_ptr<ChildProcess> Start(const CommandLine& command) const;
    // Runs a tool to its end. Gives its output, or nothing when it fails.
    [[nodiscard]] std::optional<std::string> Run(const CommandLine& command) const;

private:
    bool StartServer();
    bool StartWindowManager();

    TempDirectory Home_;
    TempDirectory Runtime;
    Environment Variables;
    std::unique_ptr<ChildProcess> Server;
    std::unique_ptr<ChildProcess> WindowManager;
    std::string Trouble_;
};
