/*
 * Plays whole sessions with the built program on a virtual desktop, and checks what they leave in
 * windows, exports, settings and calendar files. Steps such as AddTaskForToday and Reassign end by
 * waiting for the window that should have the keyboard next, since keys go to whichever window has
 * it. Some tests create their calendar through the dialogs, while others write it to disk and have
 * it remembered before the start. Where files are judged at the end, HasFailure is asserted first
 * in several tests, because skipped steps leave nothing worth judging.
 */
#include "platform/os/Profile.h"
#include "platform/os/Strings.h"
#include "tests/desktop/Journey.h"
#include "tests/support/desktop/SessionManager.h"
#include "tests/support/plain/Tasks.h"

#include <map>
#include <sstream>
#include <thread>

using namespace testing;

namespace {

constexpr const char* Welcome = "Welcome to Dayloom!";
constexpr const char* MainWindow = "Dayloom: Work.DLM";

struct NewTask {
    const char* MenuKey;
    const char* Description;
    int DateCount; // The date fields that follow the description.
};

constexpr NewTask Dentist = {"e", "Dentist", 1};
constexpr NewTask OneOfEachKind[] = {
    Dentist, {"d", "Taxes", 1}, {"a", "Wedding", 1}, {"p", "Harvest", 2}, {"l", "Letters", 2},
};

// The keys are pressed one after the other in the View menu. Title and ShownTask are texts that
// the exported view must contain.
struct View {
    std::vector<std::string> MenuKeys;
    const char* Title;
    const char* ShownTask;
};

// The Action List has to stay last: the first test expects the next start to come up in the view
// that was chosen last.
const View EveryView[] = {
    {{"w"}, "Week of", "Taxes"},       {{"d"}, "Schedule for", "Wedding"}, {{"t", "e"}, "Timeline", "Harvest"},
    {{"p"}, "Planner for", ""}, // It shows only events that have a time, and those without their text.
    {{"t", "i"}, "Timeline", "Taxes"}, {{"m"}, "Calendar for", "Dentist"}, {{"a"}, "Action List Status", "Letters"},
};

class RealPrograms : public Journey {
protected:
    struct Centre {
        int X = 0;
        int Y = 0;
    };

    // Of the window's inside, as xdotool gives its place and size; `window` picks it.
    Centre CentreOf(CommandLine window)
    {
        window.insert(window.end(), {"getwindowgeometry", "--shell"});
        std::istringstream lines(Run(window));
        std::map<std::string, int> values;
        // Lines such as X=100 and WIDTH=301 give a centre at 100 + 150 = 250. A missing key counts
        // as 0.
        for (std::string line; std::getline(lines, line);) {
            if (const size_t equals = line.find('='); equals != std::string::npos)
                values[line.substr(0, equals)] = static_cast<int>(LeadingNumber(line.substr(equals + 1)));
        }
        return {values["X"] + values["WIDTH"] / 2, values["Y"] + values["HEIGHT"] / 2};
    }

    // The name must not begin like a file that is there: the list of completions would swallow the Return.
    void EnterFileName(const std::string& name)
    {
        Type(name);
        Press({"Return"});
    }

    void CreateFirstCalendar()
    {
        AwaitWindow("Create New Calendar File");
        EnterFileName("work");
        AwaitWindow(MainWindow);
    }

    void AddTaskForToday(const NewTask& task)
    {
        // The cut drops the newline that date prints after its six digits.
        const std::string today = Run({"date", "+%m%d%y"}).substr(0, 6);
        Choose("alt+e", {task.MenuKey});
        AwaitWindow("Task Edit Window");
        Type(task.Description);
        // Each Tab moves on to the next date field, so a DateCount of 2, as for Harvest, enters
        // today twice.
        for (int date = 0; date < task.DateCount; ++date)
            Type("\t" + today);
        Press({"Return"});
        AwaitWindow("Save Changes");
        Press({"Return"});
        AwaitWindow(MainWindow);
    }

    std::string Export(const std::string& menuKey, const std::string& dialogTitle)
    {
        const Path file = Screen.Home() / "out";
        Choose("alt+f", {"e", menuKey});
        AwaitWindow(dialogTitle);
        EnterFileName(file.filename());
        // A file can exist before it is complete, so it is read only once the main window has the
        // keyboard again.
        Await("the exported file", [&] { return PathExists(file); });
        AwaitWindow(MainWindow);
        std::string bytes = ReadWholeFile(file).value_or("");
        // Left behind, it would satisfy the next export's wait at once, and its name would bring
        // up the completions that EnterFileName must avoid.
        std::ignore = RemoveFile(file);
        return bytes;
    }

    std::string ExportedTasks() { return Export("t", "Save File As Text"); }
    // A metafile holds the texts of the view as they are.
    std::string ExportedView() { return Export("m", "Save View As Metafile"); }

    void ExpectToSee(const std::string& title, const std::string& task)
    {
        const std::string picture = ExportedView();
        for (const std::string& text : {title, task}) {
            // Only the first missing text is reported, and none after a failed export, which
            // returns nothing to search.
            if (!HasFailure() && picture.find(text) == std::string::npos)
                ADD_FAILURE() << "The view \"" << title << "\" does not show \"" << text << '"';
        }
    }

    void Exit()
    {
        Choose("alt+f", {"x"});
        AwaitCleanExit();
    }

    // In the editor of the first event, which opens on its description.
    void Reassign(const std::string& assignee, const std::string& window = MainWindow)
    {
        Choose("alt+e", {"e"});
        AwaitWindow("Task Edit Window");
        // Ten Tabs lead from the description to the assignee, so a field added between them in the
        // editor changes this count.
        for (int field = 0; field < 10; ++field)
            Press({"Tab"});
        Type(assignee);
        Press({"Return"});
        AwaitWindow("Save Changes");
        Press({"Return"});
        AwaitWindow(window);
    }

    // A change of the calendar's look, which waits for File > Save.
    void HideWeekends(const std::string& window)
    {
        // The key flips the box, so a second call for the same calendar shows the weekends again.
        Choose("alt+o", {"f"});
        AwaitWindow("Edit File Settings");
        Press({"alt+w"});
        // A mnemonic clicks its box only a moment later, and OK would take the sheet away before.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Press({"Return"});
        AwaitWindow(window);
    }

    std::string AssigneeIn(const Path& calendar)
    {
        const std::vector<AssignedTask> tasks = ReadCalendar(calendar);
        // Only the first task counts, so the calendars checked with this hold a single one.
        return tasks.empty() ? "" : tasks.front().Assignee;
    }

    static bool ShowsWeekends(const Path& calendar)
    {
        RecordedErrors errors;
        TDataBase database(calendar, errors);
        // A calendar that cannot be opened counts as showing weekends, which fails the tests that
        // expect them hidden.
        return !database.Open(TDataBase::OpenMode::ReadOnly) || database.Header().ViewPrefs.Weekends;
    }

    Profile Settings() const { return Profile(Screen.Home() / ".config/dayloom/dayloom.ini"); }

    const Path Calendar = Screen.Home() / "work.DLM";
};

} // namespace

TEST_F(RealPrograms, ANewUserFindsEverythingAgainAtTheNextStart)
{
    Start();
    AwaitWindow(Welcome);
    Press({"Return"});
    AwaitWindow("Dayloom Hint");
    Press({"shift+Tab", "space", "Escape"}); // Stop Showing Hints.
    CreateFirstCalendar();
    for (const NewTask& task : OneOfEachKind)
        AddTaskForToday(task);
    for (const View& view : EveryView) {
        Choose("alt+v", view.MenuKeys);
        ExpectToSee(view.Title, view.ShownTask);
    }
    Choose("alt+f", {"s"});
    Exit();

    Start();
    AwaitWindow(Welcome);
    Press({"Return"});
    AwaitWindow(MainWindow);
    // No view is chosen in this run: the program must come back to the last of EveryView by
    // itself.
    ExpectToSee("Action List Status", "Letters");
    const std::string today = Run({"date", "+%m/%d/%y"}).substr(0, 8);
    const std::string tasks = ExportedTasks();
    Exit();

    ASSERT_FALSE(HasFailure());
    const std::string dates = ",," + today + ",," + today;
    for (const char* task : {"0,Wedding", "1,Dentist", "2,Taxes", "3,Harvest", "4,Letters"})
        EXPECT_THAT(tasks, HasSubstr(task + dates));
    // One line for each of the five tasks, so that a duplicate or a stray entry is noticed as
    // well.
    EXPECT_EQ(std::ranges::count(tasks, '\n'), 5);
}

TEST_F(RealPrograms, TheWelcomeDialogStandsInTheMiddleOfTheMainWindow)
{
    Start();
    AwaitWindow(Welcome);
    const Centre dialog = CentreOf({"xdotool", "getwindowfocus"});
    const Centre frame = CentreOf({"xdotool", "search", "--name", "^Dayloom v3.1$"});
    EXPECT_NEAR(dialog.X, frame.X, 2);
    // The two title bars are alike, but only the main window has a grip at its foot.
    EXPECT_NEAR(dialog.Y, frame.Y, 16);
    Press({"Escape"});
    AwaitWindow("Dayloom v3.1");
    Exit();
}

TEST_F(RealPrograms, ATaskOutlivesAKillBeforeTheCalendarIsSaved)
{
    Start();
    AwaitWindow(Welcome);
    Press({"Tab", "space", "Tab", "space", "Return"}); // No hints, and no welcome from now on.
    CreateFirstCalendar();
    Exit(); // Only now is the calendar recorded as the last file.

    Start();
    AwaitWindow(MainWindow);
    AddTaskForToday(Dentist);
    // No File > Save comes before this, so the next start can find the task only if it was stored
    // without one.
    Kill();

    Start();
    AwaitWindow(MainWindow);
    ExpectToSee("Calendar for", "Dentist");
    Exit();
}

TEST_F(RealPrograms, AReassignedTaskIsInTheFileAfterNoAtExitAndAfterALogout)
{
    WriteCalendar(Calendar, {{Event("Dentist", TJulianDate().Julian()), "Ann"}});
    // The program opens a remembered calendar at its start, without the welcome dialog or the one
    // for a new file.
    Screen.RememberCalendar(Calendar);

    Start();
    AwaitWindow(MainWindow);
    Reassign("Bob");
    HideWeekends(MainWindow);
    // The steps of Exit() are spelled out here, because the changed look brings up a question
    // before the program ends.
    Choose("alt+f", {"x"});
    AwaitWindow("Save File");
    Press({"alt+n"});
    AwaitCleanExit();
    // No refers to the look alone: the new assignee has been stored all the same.
    EXPECT_EQ(AssigneeIn(Calendar), "Bob");
    EXPECT_TRUE(ShowsWeekends(Calendar));

    Start();
    AwaitWindow(MainWindow);
    Reassign("Cy");
    Terminate();
    AwaitCleanExit();
    EXPECT_EQ(AssigneeIn(Calendar), "Cy");
}

TEST_F(RealPrograms, ALogoutKeepsTheCalendarsChangesAndTheSettings)
{
    const Path other = Screen.Home() / "other.DLM";
    WriteCalendar(Calendar, {});
    WriteCalendar(other, {{Event("Swim", TJulianDate().Julian()), "Ann"}});
    Screen.RememberCalendar(Calendar);

    Start();
    AwaitWindow(MainWindow);
    Choose("alt+f", {"o"});
    AwaitWindow("Open");
    EnterFileName(other.native());
    AwaitWindow("Dayloom: Other.DLM");
    Reassign("Bob", "Dayloom: Other.DLM");
    HideWeekends("Dayloom: Other.DLM");
    // Here no question is expected and the changed look must be kept, whereas File > Exit asks
    // about it.
    Terminate();
    AwaitCleanExit();

    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(AssigneeIn(other), "Bob");
    EXPECT_FALSE(ShowsWeekends(other));
    EXPECT_EQ(Settings().Get("DBObject", "FileName"), other);
    EXPECT_NE(Settings().Get("Window", "CX"), "");
}

// Through the session manager of the desktop, as Qt speaks with it: it first has the entries kept, and ends the program
// only with its last word. A session that is only saved goes on.
TEST_F(RealPrograms, TheSessionManagerSavesTheSessionAndThenLogsOutWithAQuestionAsAtExit)
{
    SessionManager manager;
    ASSERT_EQ(manager.Trouble(), "");
    WriteCalendar(Calendar, {{Event("Dentist", TJulianDate().Julian()), "Ann"}});
    Screen.RememberCalendar(Calendar);
    Start(BuildFolder / "bin/dayloom", {manager.Variable()});
    AwaitWindow(MainWindow);
    // A request sent before the program has joined the session would not reach it.
    Await("the program to join the session", [&] { return manager.Clients() == 1; });

    HideWeekends(MainWindow);
    // With false the session is only saved, so the program must return to its main window. The
    // call with true further down announces the end of the session.
    manager.SaveYourself(false);
    AwaitWindow("Save File");
    Press({"Return"});
    Await("the session to be saved", [&] { return manager.SavesDone() == 1; });
    AwaitWindow(MainWindow);
    EXPECT_FALSE(ShowsWeekends(Calendar));

    Reassign("Bob");
    HideWeekends(MainWindow); // Back to shown, which only File > Save would keep.
    manager.SaveYourself(true);
    AwaitWindow("Save File");
    Press({"alt+n"});
    // The count includes the first save, hence 2. The program is then ready but must wait for Die
    // before it ends.
    Await("the programs to be ready to end", [&] { return manager.SavesDone() == 2; });
    EXPECT_EQ(manager.Cancels(), 0);
    manager.Die();
    AwaitCleanExit();

    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(ShowsWeekends(Calendar)) << "No leaves the look as it was saved";
    EXPECT_EQ(AssigneeIn(Calendar), "Bob");
    EXPECT_NE(Settings().Get("Window", "CX"), "");
}

TEST_F(RealPrograms, OtherProgramsCanReadACopiedAndAPrintedView)
{
    WriteCalendar(Calendar, {});
    Screen.RememberCalendar(Calendar);
    Start();
    AwaitWindow(MainWindow);
    AddTaskForToday(Dentist);

    // Screen.Run lets the tool fail quietly while the clipboard does not offer this type yet. Run
    // would fail the test at the first try.
    const auto paste = [&](const std::string& type) {
        return Screen.Run({"xclip", "-selection", "clipboard", "-out", "-target", type}).value_or("");
    };
    Choose("alt+f", {"e", "c"});
    Await("a metafile with the task on the clipboard",
          [&] { return paste("image/x-wmf").find("Dentist") != std::string::npos; });
    // The escape stops before P, which is no hexadecimal digit, so this is the byte 0x89 and the
    // letters PNG, as every PNG file begins.
    Await("a PNG picture on the clipboard", [&] { return paste("image/png").starts_with("\x89PNG"); });

    // Without a printer, the dialog offers a PDF file in the home folder.
    Choose("alt+f", {"p"});
    AwaitWindow("Print");
    Press({"Return"});
    AwaitWindow(MainWindow);
    Choose("alt+f", {"s"});
    Exit();

    const std::string printed = Run({"pdftotext", "Dayloom Print.pdf", "-"});
    ASSERT_FALSE(HasFailure());
    EXPECT_THAT(printed, AllOf(HasSubstr("Calendar for"), HasSubstr("Dentist")));
}

TEST_F(RealPrograms, TheWindowsCloseButtonEndsThePreviewAndThenTheProgram)
{
    WriteCalendar(Calendar, {});
    Screen.RememberCalendar(Calendar);
    Start();
    AwaitWindow(MainWindow);
    Choose("alt+f", {"v"});
    // One press has to do for both: closing the preview this way goes on to end the program.
    Press({"alt+F4"}); // Openbox's key for the close button.
    AwaitCleanExit();
}

TEST_F(RealPrograms, TheInstalledProgramStartsFromItsMenuEntryAndFindsItsHelp)
{
    const Path distribution = Screen.Home() / "distribution";
    Run({Path(DAYLOOM_SOURCE_DIR) / "scripts/dist", BuildFolder, distribution});
    Start(distribution / "setup");
    AwaitWindow("Brightfold(tm) Setup - Dayloom");
    Press({"Return"});
    AwaitWindow("Setup Status");
    Press({"Return"});
    AwaitCleanExit();
    ASSERT_FALSE(HasFailure());
    // With the distribution gone, the installed program has to manage with the files that the
    // setup copied.
    std::filesystem::remove_all(distribution);

    const Path program = Screen.Home() / ".local/opt/dayloom/dayloom";
    const Profile menuEntry(Screen.Home() / ".local/share/applications/dayloom.desktop");
    ASSERT_EQ(menuEntry.Get("Desktop Entry", "Exec"), '"' + program.string() + '"');
    Start(program);
    AwaitWindow(Welcome);
    Press({"Escape"});
    AwaitWindow("Dayloom v3.1");
    Choose("alt+h", {"c"});
    AwaitWindow("Dayloom Help");
    // This closes the help alone: unlike after the preview, the main window must get the keyboard
    // back.
    Press({"alt+F4"});
    AwaitWindow("Dayloom v3.1");
    Exit();
}

TEST_F(RealPrograms, TheMenuKeyAndShiftF10OpenTheMenuOfTheSelectedDayEvenStraightAfterASave)
{
    WriteCalendar(Calendar, {});
    Screen.RememberCalendar(Calendar);
    Start();
    AwaitWindow(MainWindow);
    // All three keys go out in one call, without the wait for the menu that Choose makes.
    Press({"space", "Menu", "e"}); // Today, and its Add Event.
    AwaitWindow("Task Edit Window");
    Type("Dentist");
    Press({"Return"});
    AwaitWindow("Save Changes");
    Press({"Return"});
    AwaitWindow(MainWindow);
    // The day is not selected again, so today must still be selected after the save, with the
    // keyboard on the view.
    Press({"shift+F10", "e"});
    AwaitWindow("Task Edit Window");
    Press({"Escape"});
    AwaitWindow(MainWindow);
    Choose("alt+f", {"s"});
    Exit();

    ASSERT_FALSE(HasFailure());
    const std::vector<AssignedTask> tasks = ReadCalendar(Calendar);
    // The second editor was left with Escape and must have added nothing. The assertion also
    // guards the index below.
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].Task.Description, "Dentist");
    EXPECT_EQ(tasks[0].Task.StartDate, TJulianDate().Julian());
}
