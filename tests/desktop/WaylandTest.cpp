#include "platform/os/Strings.h"
#include "store/engine/DataBase.h"
#include "tests/desktop/Journey.h"
#include "tests/support/plain/Tasks.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

// On a Wayland desktop a program cannot place its windows and is not told where they are. The desktop here draws its
// screen into the X server's, whose pixels are all that the tests see of it: a window is found by what it changes.

namespace {

// The pop-up of a date field and of a colour field, at scale 1.
constexpr int PickerWidth = 190;
constexpr int PickerHeight = 170;
// Of a row and of a column of the screen: more than a blinking text cursor, a clock or a title that turns grey changes
// there, and less than a menu is wide.
constexpr int ChangedLine = 60;
// Of a row and of a column that a window covers.
constexpr int WindowLine = 200;
// Less than a title bar changes as its window gains or loses the keyboard, more than a text cursor.
constexpr int QuietPixels = 40;
// Long enough for the desktop and the program to answer a change, and for the next to begin.
constexpr std::chrono::milliseconds QuietTime(300);
constexpr int KeyTries = 3;
// Far longer than a window takes to come after its menu item, even in a build with the sanitizers.
constexpr std::chrono::milliseconds WindowWait(15000);
// The few pixels of a window's frame and shadow.
constexpr int FrameAllowance = 6;
// A date or a colour field, at scale 1, a little less high than it is.
constexpr int FieldHeight = 20;
// Into the title bar of a window, from its top.
constexpr int TitleBarDepth = 10;

struct Point {
    int X = 0;
    int Y = 0;
};

struct Box {
    int Left = 0;
    int Top = 0;
    int Right = -1; // Inclusive, as Bottom: an empty box has Right < Left.
    int Bottom = -1;

    bool IsEmpty() const { return Right < Left; }
    void Add(int x, int y)
    {
        if (IsEmpty())
            *this = {x, y, x, y};
        Left = std::min(Left, x);
        Right = std::max(Right, x);
        Top = std::min(Top, y);
        Bottom = std::max(Bottom, y);
    }
};

// The X server's screen, which shows the compositor's screen pixel for pixel.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels; // 0xRRGGBB, row after row.

    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x] & 0xFFFFFF; }

    int DifferingPixels(const Picture& other) const
    {
        int count = 0;
        for (size_t i = 0; i < Pixels.size(); ++i)
            count += (Pixels[i] & 0xFFFFFF) != (other.Pixels[i] & 0xFFFFFF);
        return count;
    }

    int DifferingPixelsIn(const Picture& other, const Box& box) const
    {
        int count = 0;
        for (int y = box.Top; y <= box.Bottom; ++y) {
            for (int x = box.Left; x <= box.Right; ++x)
                count += At(x, y) != other.At(x, y);
        }
        return count;
    }

    // Where something has come or gone: the rows and columns in which at least `least` pixels differ.
    Box ChangedArea(const Picture& other, int least = ChangedLine) const
    {
        std::vector<int> rows(Height), columns(Width);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if (At(x, y) != other.At(x, y)) {
                    ++rows[y];
                    ++columns[x];
                }
            }
        }
        Box box;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if (rows[y] >= least && columns[x] >= least)
                    box.Add(x, y);
            }
        }
        return box;
    }

    // The top left corner of a rectangle this large with a whole frame of one colour, as a pop-up draws: its four edges
    // are on the screen, and the frame does not run on past its corners.
    std::optional<Point> FindFrame(int width, int height) const
    {
        for (int top = 0; top + height <= Height; ++top) {
            for (int left = 0; left + width <= Width; ++left) {
                const uint32_t colour = At(left, top);
                if ((left > 0 && At(left - 1, top) == colour) || At(left + width - 1, top) != colour
                    || (left + width < Width && At(left + width, top) == colour))
                    continue;
                if (IsLine(left, top, width, 1, colour) && IsLine(left, top + height - 1, width, 1, colour)
                    && IsLine(left, top, 1, height, colour) && IsLine(left + width - 1, top, 1, height, colour))
                    return Point{left, top};
            }
        }
        return std::nullopt;
    }

    bool IsLine(int left, int top, int width, int height, uint32_t colour) const
    {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (At(x, y) != colour)
                    return false;
            }
        }
        return true;
    }
};

// Where a click picks a choice in the last row of a pop-up, at scale 1. The colour grid has eight rows of six colours,
// filled column by column: index 39, light grey, ends its fifth column. August 2026 begins on a Saturday, so that its
// 31st, on Monday, lies in a sixth row, the lowest that a month takes.
constexpr int LightGrey = 39;
constexpr Point LightGreyCell = {136, 145};
constexpr Point ThirtyFirstOfAugust2026 = {43, 152};
// In a calendar, the Sunday of the fifth week row, which every month but a February of four rows reaches.
constexpr Point FifthSunday = {18, 130};
// In the calendar of a main window as short as it lets itself be, a point of the first week row's Saturday, from the
// window's top right corner.
constexpr Point FirstSaturday = {60, 184};
// The Start button of the date bar, from the main window's top left corner.
constexpr Point StartButton = {193, 107};

// The program on a Wayland desktop of this shape, at this scale.
class OnWayland : public Journey {
protected:
    explicit OnWayland(double scale = 1, int width = DesktopShape::DefaultWidth,
                       int height = DesktopShape::DefaultHeight)
        : Journey(
              {.Width = width, .Height = height, .Variables = {Printf("QT_SCALE_FACTOR=%g", scale)}, .Wayland = true})
        , Scale(scale)
        , Width(width)
        , Height(height)
    {
    }

    int Scaled(int length) const { return static_cast<int>(length * Scale); }

    Picture Shot() const
    {
        const std::string bytes = ReadWholeFile(Screen.ScreenFile()).value_or("");
        Picture picture{Width, Height, std::vector<uint32_t>(static_cast<size_t>(Width) * Height)};
        const size_t size = picture.Pixels.size() * sizeof(uint32_t);
        if (bytes.size() >= size)
            std::memcpy(picture.Pixels.data(), bytes.data() + bytes.size() - size, size);
        return picture;
    }

    // Waits until something has come or gone since `before`, and then until the screen has come to rest.
    bool AwaitChange(const Picture& before)
    {
        return Eventually([&] { return !Shot().ChangedArea(before).IsEmpty(); }) && AwaitRest();
    }

    // Until nothing but a text cursor or a clock changes for a while.
    bool AwaitRest()
    {
        return Eventually([&] {
            const Picture previous = Shot();
            std::this_thread::sleep_for(QuietTime);
            return Shot().DifferingPixels(previous) < QuietPixels;
        });
    }

    // A key can reach the compositor while the keyboard goes over to a new window, and be lost there. Pressed
    // again until the screen shows what it does.
    void PressToChange(const std::vector<std::string>& keys, const std::string& what)
    {
        if (HasFailure())
            return;
        const Picture before = Shot();
        for (int attempt = 0; attempt < KeyTries; ++attempt) {
            Press(keys);
            if (AwaitChange(before))
                return;
        }
        ADD_FAILURE() << testing::PrintToString(keys) << " did not " << what;
    }

    // The program with this calendar, once its main window is drawn on the compositor's empty screen.
    void StartOn(const std::vector<AssignedTask>& tasks)
    {
        WriteCalendar(Calendar, tasks);
        Screen.RememberCalendar(Calendar);
        std::ignore = AwaitRest();
        Desktop = Shot();
        Start();
        Await("the main window", [&] { return AwaitChange(Desktop); });
    }

    // With Super held down the desktop itself moves the window under the pointer, at once.
    void DragWithSuper(Point from, Point to)
    {
        Run({"xdotool", "mousemove", std::to_string(from.X), std::to_string(from.Y), "keydown", "super", "mousedown",
             "1", "mousemove", std::to_string(to.X), std::to_string(to.Y), "mouseup", "1", "keyup", "super"});
    }

    // Chooses an item of a menu that opens a window, and waits until the window is on the screen. Gives the screen as
    // it was before.
    Picture OpenFromMenu(const std::string& menuKey, const std::string& itemKey, const std::string& what)
    {
        const Picture before = Shot();
        const auto hasCome = [&] { return !Shot().ChangedArea(before, WindowLine).IsEmpty(); };
        // The item's key can be lost as the menu takes the keyboard, which closes the menu all the same. Then the
        // menu is opened again.
        for (int attempt = 0; attempt < KeyTries && !HasFailure(); ++attempt) {
            PressToChange({menuKey}, "open the menu for " + what);
            PressToChange({itemKey}, "choose " + what);
            // The menu may go before the window comes.
            if (Within(WindowWait, hasCome, QuietTime))
                break;
            Press({"Escape"});
            std::ignore = AwaitRest();
        }
        Await(what, [&] { return hasCome() && AwaitRest(); });
        return before;
    }

    // Drags the foot of the window that has come over `before` up until the window is as tall as a picker, or as short
    // as it lets itself be.
    void ShrinkToAPickersHeight(const Picture& before)
    {
        if (HasFailure())
            return;
        const Picture now = Shot();
        const Box window = now.ChangedArea(before, WindowLine);
        ASSERT_FALSE(window.IsEmpty()) << "No window has come";
        // The frame that the program draws begins to resize on the first move, and follows the later ones.
        const std::string x = std::to_string((window.Left + window.Right) / 2);
        const std::string from = std::to_string(window.Bottom - 1);
        const std::string begun = std::to_string(window.Bottom - TitleBarDepth);
        const std::string to = std::to_string(window.Top + Scaled(PickerHeight));
        Run({"xdotool", "mousemove", x, from, "mousedown", "1", "sleep", "0.2", "mousemove", x, begun, "sleep", "0.2"});
        Run({"xdotool", "mousemove", x, to, "sleep", "0.2", "mouseup", "1"});
        Await("the window to shrink", [&] { return AwaitChange(now); });
    }

    // Moves the window that has come over `before` down until its foot is the screen's. A window shorter than a window
    // line is told by a shorter `line`.
    void MoveToTheFoot(const Picture& before, int line = WindowLine)
    {
        if (HasFailure())
            return;
        const Picture now = Shot();
        const Box window = now.ChangedArea(before, line);
        ASSERT_FALSE(window.IsEmpty()) << "No window has come";
        if (window.Bottom == Height - 1)
            return;
        const Point grip{(window.Left + window.Right) / 2, window.Top + TitleBarDepth};
        DragWithSuper(grip, {grip.X, grip.Y + Height - 1 - window.Bottom});
        Await("the window to move", [&] { return AwaitChange(now); });
    }

    // Waits for a pop-up of the pickers' size that is whole on the screen, and gives its top left corner. It opens
    // where one of its size just below it would not be whole: above a field that lies that near the screen's foot.
    Point AwaitPicker(const std::string& what)
    {
        const int width = Scaled(PickerWidth);
        const int height = Scaled(PickerHeight);
        std::optional<Point> place;
        Await(what + " whole on the screen", [&] { return (place = Shot().FindFrame(width, height)).has_value(); });
        if (place) {
            EXPECT_GT(place->Y + 2 * height + Scaled(FieldHeight), Height)
                << what << " is not near the foot of the screen";
        }
        return place.value_or(Point{});
    }

    // Clicks at this point of the pop-up, given at scale 1, and waits until it has closed.
    void ClickIn(Point picker, Point point, const std::string& what)
    {
        if (HasFailure())
            return;
        const Picture open = Shot();
        Run({"xdotool", "mousemove", std::to_string(picker.X + Scaled(point.X)),
             std::to_string(picker.Y + Scaled(point.Y)), "click", "1"});
        if (!AwaitChange(open))
            ADD_FAILURE() << "The click did not " << what;
    }

    void SaveAndExit()
    {
        PressToChange({"alt+f"}, "open the file menu");
        PressToChange({"s"}, "save the calendar");
        PressToChange({"alt+f"}, "open the file menu");
        Press({"x"});
        AwaitCleanExit();
    }

    const double Scale;
    const int Width;
    const int Height;
    const Path Calendar = Screen.Home() / "work.DLM";
    Picture Desktop;
};

// A netbook's screen, which an editor at this scale is taller than.
class OnWaylandOnASmallScreenAtScale150 : public OnWayland {
protected:
    OnWaylandOnASmallScreenAtScale150()
        : OnWayland(1.5, 1024, 600)
    {
    }
};

} // namespace

// The desktop puts the file settings where it likes, and the user moves them to the foot of the screen, of which the
// program knows nothing. Below its field the colour grid would run off the screen.
TEST_F(OnWayland, TheColourGridOfAWindowMovedToTheFootOfTheScreenOpensWholeAndThePreviewCoversTheMainWindow)
{
    StartOn({});
    const Picture mainWindow = Shot();

    OpenFromMenu("alt+f", "v", "the preview");
    // Its backdrop reaches the main window's sides and foot, over the tool bars, the view and the status bar; above it
    // are its own bar, the menu bar and the title.
    const Picture preview = Shot();
    const Box window = mainWindow.ChangedArea(Desktop, WindowLine);
    if (!HasFailure() && !window.IsEmpty()) {
        const uint32_t backdrop = preview.At(window.Right - FrameAllowance, window.Bottom - FrameAllowance);
        Box covered;
        for (int y = window.Top; y <= window.Bottom; ++y) {
            for (int x = window.Left; x <= window.Right; ++x) {
                if (preview.At(x, y) == backdrop)
                    covered.Add(x, y);
            }
        }
        EXPECT_LE(covered.Left, window.Left + FrameAllowance);
        EXPECT_GE(covered.Right, window.Right - FrameAllowance);
        EXPECT_GE(covered.Bottom, window.Bottom - FrameAllowance);
        EXPECT_LT(covered.Top, window.Top + (window.Bottom - window.Top) / 4);
        EXPECT_GT(covered.Top, window.Top + 2 * FrameAllowance);
    }
    PressToChange({"Escape"}, "close the preview");

    MoveToTheFoot(OpenFromMenu("alt+o", "f", "the file settings"));
    PressToChange({"ctrl+Next"}, "turn to the layout");
    PressToChange({"ctrl+Next"}, "turn to the colours");
    Press({"alt+c"});
    PressToChange({"alt+Down"}, "open the colour grid");
    ClickIn(AwaitPicker("the colour grid"), LightGreyCell, "close the colour grid");
    PressToChange({"Return"}, "close the file settings");
    SaveAndExit();

    ASSERT_FALSE(HasFailure());
    RecordedErrors errors;
    TDataBase database(Calendar, errors);
    ASSERT_TRUE(database.Open(TDataBase::OpenMode::ReadOnly));
    EXPECT_EQ(database.Header().ViewPrefs.Colors[0], LightGrey); // The background, the colour that the page began on.
}

// The user shrinks the main window to the height of a picker and moves it to the foot of the screen. The calendar of
// the tool bar's Start button still opens whole, inside the window that is all the program can be sure is on the
// screen.
TEST_F(OnWayland, TheToolBarCalendarOfAMainWindowShrunkAndMovedToTheFootOfTheScreenOpensWhole)
{
    StartOn({});
    ShrinkToAPickersHeight(Desktop);
    // Alone on the desktop, the window is what has changed there.
    MoveToTheFoot(Desktop, ChangedLine);
    ASSERT_FALSE(HasFailure());
    const Picture atTheFoot = Shot();
    const Box window = atTheFoot.ChangedArea(Desktop, ChangedLine);
    // The pointer then goes out of the way of the calendar's frame, to the empty desktop above.
    Run({"xdotool", "mousemove", std::to_string(window.Left + StartButton.X),
         std::to_string(window.Top + StartButton.Y), "click", "1", "mousemove", "0", "0"});
    Await("the calendar to open", [&] { return AwaitChange(atTheFoot); });
    ClickIn(AwaitPicker("the calendar of the Start button"), FifthSunday, "close the calendar");
    SaveAndExit();
}

// The help menu drops from the last title of the menu bar, at the window's right edge. Where it would run on past that
// edge, the part beyond could lie off the screen: it opens inside the window, and nothing right of the window changes.
TEST_F(OnWayland, TheMenuOfTheMenuBarsLastTitleOpensInsideTheWindow)
{
    StartOn({});
    const Picture closed = Shot();
    const Box window = closed.ChangedArea(Desktop, WindowLine);
    PressToChange({"alt+h"}, "open the help menu");
    const Picture open = Shot();
    Box beyond;
    for (int y = 0; y < Height; ++y) {
        for (int x = window.Right + 1; x < Width; ++x) {
            if (open.At(x, y) != closed.At(x, y))
                beyond.Add(x, y);
        }
    }
    EXPECT_TRUE(beyond.IsEmpty()) << "The menu reaches past the window's right edge at " << window.Right << ", to "
                                  << beyond.Right;
    PressToChange({"Escape"}, "close the help menu");
    SaveAndExit();
}

// A context menu opens at the point clicked. Where it would run on past its window's right edge and foot there, it
// opens above and left of that point instead, as it does where the desktop says where windows are, and leaves the day
// clicked in sight. A short window brings the calendar's first week row, which holds the month's first Saturday, near
// its foot.
TEST_F(OnWayland, AContextMenuNearTheWindowsCornerOpensAboveAndLeftOfThePointClicked)
{
    StartOn({});
    ShrinkToAPickersHeight(Desktop);
    const Box window = Shot().ChangedArea(Desktop, WindowLine);
    const Point saturday{window.Right - FirstSaturday.X, window.Top + FirstSaturday.Y};
    const std::string x = std::to_string(saturday.X);
    const std::string y = std::to_string(saturday.Y);
    Run({"xdotool", "mousemove", x, y, "click", "1"});
    std::ignore = AwaitRest();
    const Picture chosen = Shot();
    Run({"xdotool", "click", "3"});
    Await("the context menu", [&] { return AwaitChange(chosen); });
    const Box menu = Shot().ChangedArea(chosen);
    EXPECT_FALSE(menu.IsEmpty()) << "No context menu has come";
    EXPECT_LT(menu.Right, saturday.X) << "The menu reaches right of the point clicked";
    EXPECT_LT(menu.Bottom, saturday.Y) << "The menu reaches below the point clicked";
    EXPECT_GE(menu.Left, window.Left) << "The menu reaches left of the window";
    EXPECT_GE(menu.Top, window.Top) << "The menu reaches above the window";
    PressToChange({"Escape"}, "close the context menu");
    SaveAndExit();
}

// The desktop puts an editor that is taller than the screen at its top, and its foot lies below the screen. The colour
// field and the ending date lie near the screen's foot: below them their pop-ups would run off it.
TEST_F(OnWaylandOnASmallScreenAtScale150, ThePickersNearTheFootOfTheScreenInAnEditorTallerThanItOpenWhole)
{
    StartOn({{Event("Swim", Date(2026, 8, 15))}});
    const Picture mainWindow = OpenFromMenu("alt+e", "e", "the editor of the event");
    Press({"Tab", "Tab", "Tab", "Tab", "Tab"}); // From the description over the date, the notice and two boxes.
    PressToChange({"alt+Down"}, "open the colour grid");
    ClickIn(AwaitPicker("the colour grid"), LightGreyCell, "close the colour grid");

    PressToChange({"ctrl+Next"}, "turn to the recurrence");
    Press({"Tab"});
    Type("081526");
    PressToChange({"alt+Down"}, "open the calendar of the ending date");
    ClickIn(AwaitPicker("the calendar"), ThirtyFirstOfAugust2026, "close the calendar");
    PressToChange({"Return"}, "ask whether to save the event");
    PressToChange({"Return"}, "save the event");
    // The question goes before the editor does.
    Await("the editor to close", [&] { return Shot().ChangedArea(mainWindow, WindowLine).IsEmpty() && AwaitRest(); });
    SaveAndExit();

    ASSERT_FALSE(HasFailure());
    const std::vector<AssignedTask> tasks = ReadCalendar(Calendar);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].Task.Flags & TaskFlag::ColorMask, LightGrey);
    EXPECT_EQ(tasks[0].Task.Recurrence.EndDate, Date(2026, 8, 31));
}

// The program draws the title bars here. Once a day is chosen in the tool bar's calendar, the keyboard is back with the
// main window, whose bar shows it as it did before the calendar opened, and the view's keys work at once.
TEST_F(OnWayland, TheMainWindowShowsThatItHasTheKeysAgainOnceTheToolBarCalendarHasChosenADay)
{
    StartOn({});
    PressToChange({"space"}, "select today");
    ASSERT_FALSE(HasFailure());
    const Picture selected = Shot();
    const Box window = selected.ChangedArea(Desktop, WindowLine);
    const Box titleBar = {window.Left, window.Top, window.Right, window.Top + 2 * TitleBarDepth};
    Run({"xdotool", "mousemove", std::to_string(window.Left + StartButton.X),
         std::to_string(window.Top + StartButton.Y), "click", "1", "mousemove", "0", "0"});
    Await("the calendar to open", [&] { return AwaitChange(selected); });
    PressToChange({"Return"}, "choose the day");
    std::ignore = AwaitRest();

    EXPECT_LT(Shot().DifferingPixelsIn(selected, titleBar), QuietPixels) << "The title bar is drawn otherwise";
    // Today stays selected, since the calendar chose the day that the view began on. A week away is in the month.
    const bool isInTheFirstWeek = std::stoi(Run({"date", "+%-d"})) <= 7;
    PressToChange({isInTheFirstWeek ? "Down" : "Up"}, "move the selection");
    SaveAndExit();
}
