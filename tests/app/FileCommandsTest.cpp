/*
 * Runs the file commands against real files in a test folder and checks the window, the messages
 * and the bytes on disk. Answers and file names are queued in User before a command runs, and the
 * texts the program showed are taken from it afterwards. Failures come from replaced system calls,
 * which last as long as the object that replaces them. After a failure the tests go on to use the
 * open calendar, since it must still take changes.
 */
#include "platform/os/Profile.h"
#include "tests/app/AppTest.h"
#include "tests/support/plain/FailingSystem.h"

#include <QScreen>

#include <fcntl.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Refuses every change below one folder, as a read-only file system does, or only to that folder, or to one file.
class ReadOnlyPlace : public SystemCalls {
public:
    enum class Scope { Disk, Folder, File };

    ReadOnlyPlace(Path place, Scope scope)
        : Place(std::move(place))
        , Kind(scope)
    {
    }

    int Open(const char* path, int flags, mode_t mode) override
    {
        // O_CREAT counts as writing even with read-only access, because it may add a file to the
        // folder. Plain reads always go through.
        const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT);
        return writes && Refuses(path, true) ? Refuse() : Real.Open(path, flags, mode);
    }
    // Here the question is about the path itself and not about a file to be made in it, so for
    // Scope::Folder the folder alone is refused.
    int CheckWritable(const char* path) override { return Refuses(path, false) ? Refuse() : Real.CheckWritable(path); }

private:
    // A new file is refused in a read-only folder, whereas a file that is there already may still be written in place.
    bool Refuses(const Path& path, bool opensFile) const
    {
        switch (Kind) {
        case Scope::Disk:
            // Compared as text, so the place itself matches as well as what lies below it.
            return path.native().starts_with(Place.native());
        case Scope::Folder:
            // With the folder archive, opening a missing archive/new.dlm for writing is refused,
            // while an existing archive/1995.dlm still opens. A check for writing is refused for
            // archive itself.
            return opensFile ? !PathExists(path) && path.parent_path() == Place : path == Place;
        default:
            return path == Place;
        }
    }

    static int Refuse()
    {
        // Fails as the system does, with -1 and the reason in errno.
        errno = EROFS;
        return -1;
    }

    // Does the calls that are let through.
    SystemCalls Real;
    Path Place;
    Scope Kind;
    // Declared last, so it is made when the place and scope are already set, and goes before they
    // do.
    Override Installed{*this};
};

class FileCommands : public AppTest {
protected:
    void AddDeadline(const QString& description)
    {
        // Editing a task runs a modal dialog, so the typing happens in the second function, while
        // the first one waits.
        WithModal([&] { App->EditTask({.Kind = TaskKind::Deadline, .StartDate = Today()}); },
                  [&](QWidget&) {
                      // Ready before Return closes the dialog, in case that brings up a question.
                      User.Answers = {Answer::Yes};
                      Type(description);
                      Press(Qt::Key_Return);
                  });
        QCoreApplication::sendPostedEvents();
        // Thrown away, so that a test that later looks at the texts finds its own and none from
        // here.
        User.TakeTexts();
    }

    // Records are on disk at once, but the look waits for File > Save.
    void ChangeTheLook()
    {
        Run(Command::FileSettings, [](QWidget& sheet) {
            ClickButton(sheet, "Include Weekends on Calendar");
            ClickButton(sheet, "OK");
        });
    }

    void Open(const Path& path)
    {
        // The name must be waiting before the command asks for a file.
        User.Files = {path};
        Run(Command::FileOpen);
    }

    static FileHeader HeaderOf(const Path& path)
    {
        RecordedErrors errors;
        TDataBase database(path, errors);
        // Read-only, because tests look at the header while the program has the same calendar
        // open. The errors are recorded apart from the program's own messages.
        EXPECT_TRUE(database.Open(TDataBase::OpenMode::ReadOnly));
        return database.Header();
    }

    // What a calendar's header holds when nothing has been set in it: all but the stamp is at its
    // default.
    const FileHeader NewHeader = {.Stamp = MakeFileStamp(3, 1)};
    const TaskRecord Dentist = Event("Dentist", Today());
};

} // namespace

TEST_F(FileCommands, ANewCalendarIsAsItWasLeftAtTheNextStart)
{
    Start();
    EXPECT_EQ(Caption(), "Dayloom v3.1");
    User.Files = {Calendar};
    Run(Command::FileNew);
    EXPECT_EQ(Caption(), "Dayloom: Work.dlm");
    AddDeadline("Taxes");
    Run(Command::ViewWeekly);
    Run(Command::FileSave);
    // Moved after the save and still expected back: the window's place does not depend on File >
    // Save, unlike the weekly view.
    App->Frame().move(30, 40);
    App->Frame().resize(700, 500);

    Restart();

    EXPECT_THAT(Shown(), testing::IsSupersetOf({"Week of 10 March", "Taxes"}));
    EXPECT_EQ(QRect(App->Frame().pos(), App->Frame().size()), QRect(30, 40, 700, 500));
    EXPECT_THAT(User.Boxes, IsEmpty());
}

TEST_F(FileCommands, AWindowFromAScreenThatIsGoneComesBackOnThisOne)
{
    // The stored place is far to the right of the screen and above it, while the size is an
    // ordinary one.
    for (const auto& [key, value] : {std::pair("X", "5000"), {"Y", "-1234"}, {"CX", "700"}, {"CY", "500"}})
        SetSetting("Window", key, value);
    Start();
    // The whole frame lies on the screen, against its right edge.
    const QRect frame = App->Frame().frameGeometry();
    const QRect screen = App->Frame().screen()->availableGeometry();
    EXPECT_EQ(frame.right(), screen.right());
    EXPECT_EQ(frame.top(), screen.top());
}

TEST_F(FileCommands, TheSavePromptSavesGoesOnOrStays)
{
    // Yes stores the weekly view and exits, No exits and leaves the monthly view in the file, and
    // Cancel leaves the file alone and the program running.
    const struct {
        Answer Reply;
        bool Exits;
        ViewKind Stored;
    } cases[] = {
        {Answer::Yes, true, ViewKind::Weekly},
        {Answer::No, true, ViewKind::Monthly},
        {Answer::Cancel, false, ViewKind::Monthly},
    };
    for (const auto& [reply, exits, stored] : cases) {
        StartWith({});
        AddDeadline("Taxes");
        ChangeTheLook();
        Run(Command::ViewWeekly);
        User.Answers = {reply};

        EXPECT_EQ(Exit(), exits);
        EXPECT_THAT(User.TakeTexts(),
                    ElementsAre("This file has been edited.  Do you want to save the current changes?"));
        EXPECT_EQ(HeaderOf(Calendar).ViewPrefs.ViewKind, stored);
        // The deadline is in the file whatever the reply, since records do not wait for the save.
        EXPECT_THAT(StoredIn(Calendar), ElementsAre("Taxes"));
    }
}

TEST_F(FileCommands, AFailedSaveCancelsWhatAskedForIt)
{
    StartWith({});
    ChangeTheLook();
    // Made after the calendar is open and changed, so that the failure hits the save and not the
    // preparations.
    const FailingSystem disk(0, FailingSystem::Failure::ForGood);

    // The change stays unsaved after each failure, so every command has to ask again.
    for (const Command command : {Command::Exit, Command::FileNew, Command::FileOpen}) {
        User.Answers = {Answer::Yes};
        Run(command);
        EXPECT_THAT(User.TakeTexts(), ElementsAre(HasSubstr("edited"), HasSubstr("write error")));
    }
    EXPECT_TRUE(App->Frame().isVisible());
    // New and Open gave up before they asked for a file name.
    EXPECT_THAT(User.FileRequests, IsEmpty());
}

TEST_F(FileCommands, AFailedOpenOrNewLeavesTheCalendarInUse)
{
    RecordedErrors errors;
    // Stays open to the end of the test, so the program finds busy.dlm in use.
    TDataBase otherCopy(Directory / "busy.dlm", errors);
    ASSERT_TRUE(otherCopy.Create());
    WriteFile(Directory / "letter.dlm", "Dear Ann, this is not a calendar.");
    StartWith({Dentist});

    Open(Directory / "letter.dlm");
    Open(Directory / "busy.dlm");
    // The folder does not exist, so the file cannot be created in it.
    User.Files = {Directory / "no such folder/new.dlm"};
    Run(Command::FileNew);
    EXPECT_THAT(User.TakeTexts(), ElementsAre(HasSubstr("not a valid data file"), HasSubstr("another copy"),
                                              HasSubstr("Unable to create")));

    // A caption alone would not show that the old calendar is still open for writing, so a record
    // is added and read back from the file.
    AddDeadline("Taxes");
    EXPECT_EQ(Caption(), "Dayloom: Work.dlm");
    EXPECT_THAT(StoredIn(Calendar), ElementsAre("Dentist", "Taxes"));
}

TEST_F(FileCommands, ACalendarThatCannotBeChangedSaysSoAndTheOpenOneStays)
{
    const Path folder = Directory / "archive";
    const Path archived = folder / "1995.dlm";
    ASSERT_TRUE(MakeDirectories(folder));
    WriteCalendar(archived, {Event("Old lunch", Today())});
    const std::string current = ReadFile(archived);
    // Makes a file in the older form from a current one: the first 5 bytes stay, four bytes take
    // the place of bytes 5 to 678, and the rest follows unchanged. The result is 670 bytes
    // shorter.
    const std::string outdated = current.substr(0, 5) + "\x02\x01\x01\x01" + current.substr(679);
    // In the Folder cases the file could still be opened for writing, yet the program has to
    // report that it cannot be changed. The last case adds a file that would need upgrading.
    const struct {
        ReadOnlyPlace::Scope Scope;
        Path Place;
        bool IsOutdated;
    } cases[] = {
        {ReadOnlyPlace::Scope::File, archived, false},
        {ReadOnlyPlace::Scope::Folder, folder, false},
        {ReadOnlyPlace::Scope::Disk, folder, false},
        {ReadOnlyPlace::Scope::Folder, folder, true},
    };
    StartWith({Dentist});
    for (const auto& [scope, place, isOutdated] : cases) {
        // Written before the place becomes read-only. That ends with each pass, so the next one
        // can write again.
        WriteFile(archived, isOutdated ? outdated : current);
        const ReadOnlyPlace readOnly(place, scope);
        Open(archived);
        EXPECT_THAT(User.TakeTexts(),
                    ElementsAre("The file you selected cannot be changed.  The file, its folder or its disk may be "
                                "read-only."));
        // Not a byte may differ, so an upgrade must not have begun on a file that cannot be
        // changed.
        EXPECT_EQ(ReadFile(archived), isOutdated ? outdated : current);
    }
    // Nothing is read-only any more, and a missing file gets a message of its own.
    Open(folder / "gone.dlm");
    EXPECT_THAT(User.TakeTexts(), ElementsAre("Unable to find the specified file."));

    AddDeadline("Taxes");
    EXPECT_EQ(Caption(), "Dayloom: Work.dlm");
    EXPECT_THAT(StoredIn(Calendar), ElementsAre("Dentist", "Taxes"));
}

TEST_F(FileCommands, TheOpenCalendarCanBeOpenedAgainOrReplaced)
{
    // Both settings differ from a new calendar's, so the test can tell later whether they were
    // reset.
    WriteCalendar(Calendar, {Dentist}, {.Weekends = false, .ViewKind = ViewKind::Weekly});
    Start();
    // The program must not take its own open calendar for one that another copy is using.
    Open(Calendar);
    Open(Calendar);
    EXPECT_THAT(User.Boxes, IsEmpty());

    // Both runs choose the calendar that is open. The first is answered No and keeps it, the
    // second Yes and replaces it.
    User.Files = {Calendar, Calendar};
    User.Answers = {Answer::No, Answer::Yes};
    Run(Command::FileNew);
    EXPECT_THAT(Shown(), Contains("Dentist"));
    Run(Command::FileNew);
    // Sunday shows that the weekends are back, so the look went along with the records.
    EXPECT_THAT(Shown(), testing::AllOf(Contains("Sunday"), Not(Contains("Dentist"))));
    EXPECT_EQ(HeaderOf(Calendar), NewHeader);

    AddDeadline("Taxes");
    EXPECT_THAT(StoredIn(Calendar), ElementsAre("Taxes"));
}

TEST_F(FileCommands, AnOldFileIsUpgradedAsItOpens)
{
    WriteCalendar(Calendar, {{Dentist, "Ann"}});
    const std::string current = ReadFile(Calendar);
    WriteFile(Calendar, current.substr(0, 5) + "\x02\x01\x01\x01" + current.substr(679));
    Start();

    Open(Calendar);

    EXPECT_THAT(Shown(), Contains("Dentist"));
    // The upgraded file must equal, byte for byte, the one it was cut down from, so what the older
    // form lacks has to be filled in just as a current file has it.
    EXPECT_EQ(ReadFile(Calendar), current);
}

TEST_F(FileCommands, SharedFilesThatCanBeReadAreShownAndRemembered)
{
    WriteCalendar(Directory / "a.dlm", {{Event("From A", Today()), "Ann"}});
    WriteCalendar(Directory / "b.dlm", {Event("From B", Today())});
    SetSetting("Shared", "File0", Directory / "a.dlm");
    // The missing file stands between two good ones, so the test shows that the program goes on
    // after it.
    SetSetting("Shared", "File1", Directory / "gone.dlm");
    SetSetting("Shared", "File2", Directory / "b.dlm");
    StartWith({Dentist});

    EXPECT_THAT(Shown(), testing::IsSupersetOf({"Dentist", "From A", "From B"}));
    EXPECT_THAT(User.TakeTexts(), ElementsAre(HasSubstr((Directory / "gone.dlm").native())));
    // The settings are read after the program has ended, when it can no longer change them.
    ASSERT_TRUE(Exit());
    const Profile settings(Settings);
    // The missing file keeps its entry and its number: File2 does not move up to File1.
    EXPECT_THAT(settings.Keys("Shared"), ElementsAre("File0", "File1", "File2"));
    EXPECT_EQ(settings.Get("Shared", "File0"), Directory / "a.dlm");
    EXPECT_EQ(settings.Get("Shared", "File1"), Directory / "gone.dlm");
}

TEST_F(FileCommands, TheWelcomeDialogDecidesWhatIsOpened)
{
    const std::pair<const char*, const char*> cases[] = {{"OK", "Dayloom: Work.dlm"}, {"Cancel", "Dayloom v3.1"}};
    for (const auto& row : cases) {
        // The earlier program must be gone before the setting is written, so that its end cannot
        // interfere.
        App.reset();
        SetSetting("Prefs", "Settings", "64");
        // The dialog comes up during the start itself, so StartWith has to be the call that
        // WithModal waits on.
        WithModal([&] { StartWith({}); }, [&](QWidget& welcome) { ClickButton(welcome, row.first); });
        EXPECT_EQ(Caption(), row.second);
    }
}
