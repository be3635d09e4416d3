/*
 * Drives a real program with xdotool and polls the X server to see what each step has brought
 * about. Waiting goes through Await, which gives up early once the program has ended. Start has to
 * come first, since Await, Kill and Terminate dereference Program.
 */
#include "tests/desktop/Journey.h"

#include <iterator>
#include <sstream>

void Journey::SetUp()
{
    ASSERT_EQ(Screen.Trouble(), "");
}

void Journey::Start(const Path& program, const Environment& variables)
{
    if (!HasFailure())
        Program = Screen.StartProgram({program}, variables);
}

void Journey::Kill()
{
    if (!HasFailure())
        Program->Kill();
}

void Journey::Terminate()
{
    if (!HasFailure())
        Program->Terminate();
}

void Journey::AwaitCleanExit()
{
    Await("the program to end with 0", [&] { return Program->HasSucceeded(); });
}

void Journey::AwaitWindow(const std::string& title)
{
    // xdotool ends the title with a newline, and the whole title has to match.
    Await("the window \"" + title + '"', [&] { return FocusedTitle() == title + '\n'; });
}

void Journey::Await(const std::string& what, const std::function<bool()>& condition)
{
    if (HasFailure())
        return;
    bool holds = false;
    std::ignore = Eventually([&] {
        // Asked before the condition, so that whatever the program did just before it ended still
        // gets one last look.
        const bool isLastChance = !Program->IsRunning();
        holds = condition();
        return holds || isLastChance;
    });
    // The polling also stops when the program has ended, so only `holds` tells whether the wait
    // succeeded.
    EXPECT_TRUE(holds) << "Waited in vain for " << what << ".\nThe keyboard is with: " << FocusedTitle()
                       << "\nThe program " << (Program->IsRunning() ? "is running" : "has ended") << " and has said:\n"
                       << Program->Errors();
}

void Journey::Press(const std::vector<std::string>& keys)
{
    CommandLine command = {"xdotool", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    Run(command);
}

void Journey::Type(const std::string& text)
{
    Run({"xdotool", "type", "--", text});
}

void Journey::Choose(const std::string& menuKey, const std::vector<std::string>& itemKeys)
{
    std::set<std::string> windows;
    const auto look = [&] {
        windows = VisibleWindows();
        return windows.size();
    };
    Await("the main window to stand alone", [&] { return look() == 1; });
    const std::set<std::string> mainWindow = windows;

    Press({menuKey});
    Await("the menu of " + menuKey + " to open", [&] { return look() == 2; });
    // After a failed wait `windows` may be empty, and there would be no first element to read.
    if (HasFailure())
        return;
    // With the main window 200 and the set {200, 300}, the first is known, so the last, 300, is
    // the menu.
    const std::string menu = mainWindow.contains(*windows.begin()) ? *windows.rbegin() : *windows.begin();

    Press(itemKeys);
    // An empty list may only mean that the search failed, so it does not prove that the menu has
    // gone. An item such as Exit may end the program instead.
    Await("the menu of " + menuKey + " to close",
          [&] { return !Program->IsRunning() || (look() > 0 && !windows.contains(menu)); });
}

std::string Journey::Run(const CommandLine& command)
{
    if (HasFailure())
        return {};
    const std::optional<std::string> output = Screen.Run(command);
    EXPECT_TRUE(output) << "This failed: " << testing::PrintToString(command);
    return output.value_or("");
}

std::string Journey::FocusedTitle() const
{
    // Run would fail the test when the tool fails, but during polling there may be a moment
    // without a focused window.
    return Screen.Run({"xdotool", "getwindowfocus", "getwindowname"}).value_or("");
}

std::set<std::string> Journey::VisibleWindows() const
{
    std::istringstream ids(
        Screen.Run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(Program->Id())}).value_or(""));
    return {std::istream_iterator<std::string>(ids), {}};
}
