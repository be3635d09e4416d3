#pragma once

#include "tests/support/desktop/VirtualDesktop.h"

#include <gmock/gmock.h>

#include <set>

// A user at the keyboard of a desktop of their own, with the real programs.
// Once the test has failed every step does nothing, so a journey needs no checks between its steps.
class Journey : public testing::Test {
protected:
    static inline const Path BuildFolder = DAYLOOM_BUILD_DIR;

    explicit Journey(DesktopShape shape = {})
        : Screen(std::move(shape))
    {
    }

    void SetUp() override;

    void Start(const Path& program = BuildFolder / "bin/dayloom", const Environment& variables = {});
    void Kill();
    // As the desktop does when the user logs out.
    void Terminate();
    // Under the sanitizers, any finding of theirs spoils the exit code.
    void AwaitCleanExit();

    // Waits until a window with this title has the keyboard.
    void AwaitWindow(const std::string& title);
    // Waits until the condition holds. `what` completes "Waited in vain for".
    void Await(const std::string& what, const std::function<bool()>& condition);

    // The keys as xdotool names them: {"alt+f", "x"}.
    void Press(const std::vector<std::string>& keys);
    void Type(const std::string& text);
    // Opens a menu, picks an item by its letters and waits until the menu has gone. A key that was pressed before then
    // would go down with it.
    void Choose(const std::string& menuKey, const std::vector<std::string>& itemKeys);

    // Runs a tool that must succeed, and gives its output.
    std::string Run(const CommandLine& command);

    VirtualDesktop Screen;

private:
    std::string FocusedTitle() const;
    // Empty when there are none, and when one closed while they were being listed.
    std::set<std::string> VisibleWindows() const;

    std::unique_ptr<ChildProcess> Program;
};
