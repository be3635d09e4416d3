#include "platform/os/Strings.h"
#include "tests/desktop/Journey.h"
#include "tests/support/plain/Tasks.h"

#include <map>
#include <sstream>

namespace {

constexpr const char* MainWindow = "Dayloom: Work.DLM";

struct Display {
    int Width;
    int Height;
    const char* Scale;
};

void PrintTo(const Display& display, std::ostream* out)
{
    *out << display.Width << 'x' << display.Height << " at scale " << display.Scale;
}

struct Frame {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Every window opens whole on the screen, and a dialog in its middle, however large the screen and the scale.
class Placement : public Journey, public testing::WithParamInterface<Display> {
protected:
    Placement()
        : Journey({.Width = GetParam().Width,
                   .Height = GetParam().Height,
                   .Variables = {std::string("QT_SCALE_FACTOR=") + GetParam().Scale}})
    {
    }

    // The window with this title and the desktop's frame around it, as the X server and openbox report them.
    Frame FrameOf(const std::string& title)
    {
        std::string window = Run({"xdotool", "search", "--name", '^' + title + '$'});
        window = window.substr(0, window.find('\n'));
        std::istringstream lines(Run({"xwininfo", "-id", window}));
        std::map<std::string, int> values;
        for (std::string line; std::getline(lines, line);) {
            if (const size_t colon = line.find(':'); colon != std::string::npos)
                values[line.substr(line.find_first_not_of(' '), colon - line.find_first_not_of(' '))] =
                    static_cast<int>(LeadingNumber(line.substr(colon + 1)));
        }
        // "_NET_FRAME_EXTENTS = left, right, top, bottom"
        std::istringstream extents(Run({"xprop", "-id", window, "-notype", "_NET_FRAME_EXTENTS"}));
        std::string name;
        char separator = 0;
        int left = 0, right = 0, top = 0, bottom = 0;
        extents >> name >> separator >> left >> separator >> right >> separator >> top >> separator >> bottom;
        return {values["Absolute upper-left X"] - left, values["Absolute upper-left Y"] - top,
                values["Width"] + left + right, values["Height"] + top + bottom};
    }

    // At a scale such as 1.5, Qt gives the screen and the frame in whole points, which are not whole pixels.
    bool IsOnScreen(const Frame& frame) const
    {
        const int rounding = std::string_view(GetParam().Scale).find('.') == std::string_view::npos ? 0 : 1;
        return frame.Left >= 0 && frame.Top >= 0 && frame.Left + frame.Width <= GetParam().Width + rounding
               && frame.Top + frame.Height <= GetParam().Height + rounding;
    }

    // One larger than the screen starts at its top.
    bool IsCentred(const Frame& frame) const
    {
        constexpr int rounding = 2;
        const int left = std::max(0, (GetParam().Width - frame.Width) / 2);
        const int top = std::max(0, (GetParam().Height - frame.Height) / 2);
        return std::abs(frame.Left - left) <= rounding && std::abs(frame.Top - top) <= rounding;
    }

    const Path Calendar = Screen.Home() / "work.DLM";
};

} // namespace

TEST_P(Placement, TheMainWindowAndTheTaskEditorOpenWholeOnTheScreenAndTheEditorInItsMiddle)
{
    // Kept on a far larger screen.
    WriteCalendar(Calendar, {});
    Screen.RememberCalendar(Calendar);
    const Path settings = Screen.Home() / ".config/dayloom/dayloom.ini";
    WriteFile(settings, ReadWholeFile(settings).value_or("") + "[Window]\nX=0\nY=300\nCX=3700\nCY=2000\n");
    Start();
    AwaitWindow(MainWindow);
    Frame frame;
    Await("the main window to lie on the screen", [&] { return IsOnScreen(frame = FrameOf(MainWindow)); });

    for (int opening = 1; opening <= 2; ++opening) {
        Choose("alt+e", {"e"});
        AwaitWindow("Task Edit Window");
        Await("the editor in the middle of the screen", [&] {
            frame = FrameOf("Task Edit Window");
            return IsCentred(frame) && IsOnScreen(frame);
        });
        EXPECT_FALSE(HasFailure()) << "Opening " << opening << ": " << frame.Width << 'x' << frame.Height << " at "
                                   << frame.Left << ", " << frame.Top;
        Press({"Escape"});
        AwaitWindow(MainWindow);
    }
    Kill();
}

INSTANTIATE_TEST_SUITE_P(Screens, Placement,
                         testing::Values(Display{1280, 800, "1"}, Display{1366, 768, "1.5"}, Display{1024, 768, "1.25"},
                                         Display{800, 600, "1"}));
