/*
 * Starts the program on settings that name missing, unreadable or unsuitable calendars, and checks
 * that the user is told and that no file or remembered name is lost. Further tests follow shared
 * calendars through restarts and through changes made by their owner. Settings are written before
 * Start or StartWith so that the start finds them. SharedFiles gives the list in the running
 * program and Remembered the one in the settings, so the two can be compared.
 */
#include "platform/os/Profile.h"
#include "platform/os/SystemCalls.h"
#include "tests/app/AppTest.h"

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Refuses to open one file for reading, as for a file of mode 000 that the user does not own. Tests run as root, who
// may read anything.
class UnreadableFile : public SystemCalls {
public:
    explicit UnreadableFile(Path file)
        : File(std::move(file))
    {
    }

    int Open(const char* path, int flags, mode_t mode) override
    {
        // Names are compared, not files: another spelling of the same path would be opened as
        // usual.
        if (path != File)
            return Real.Open(path, flags, mode);
        // Fails as open does, with -1 and the reason in errno, so the caller cannot tell it from a
        // real refusal.
        errno = EACCES;
        return -1;
    }

private:
    SystemCalls Real;
    Path File;
    // Has to stay the last member: it is built after Real and File and destroyed before them, and
    // a call that comes in through it needs both.
    Override Installed{*this};
};

class StartUp : public AppTest {
protected:
    // Does each step to the modal window that is open then, in turn, while `open` runs.
    static void AnswerModals(const std::function<void()>& open, std::deque<std::function<void(QWidget&)>> steps)
    {
        QTimer watch;
        QPointer<QWidget> answered; // Null once it is gone, when another may come at the same address.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* window = QApplication::activeModalWidget();
            // Waits for a modal window that has not had its step yet. The one just answered may
            // stay active for some ticks while it closes, and must not use up the next step.
            if (!window || window == answered || steps.empty())
                return;
            answered = window;
            ShowAndActivate(*window);
            // Taken off the queue before it runs, because the step may open another modal window,
            // whose event loop lets this timer fire again and do the next step there.
            const auto step = std::move(steps.front());
            steps.pop_front();
            step(*window);
        });
        // Started before `open`, which does not return while its windows are up. With 0 it fires
        // whenever an event loop has nothing else to do, those of the modal windows included.
        watch.start(0);
        open();
        EXPECT_THAT(steps, IsEmpty()) << "Fewer modal windows came than were expected";
    }

    // Name and number of each file in the order of the list, as in "c.dlm 3".
    std::vector<std::string> SharedFiles() const
    {
        std::vector<std::string> files;
        for (const TFileNode* file : App->Container().SharedCalendar.SharedFiles())
            files.push_back(file->FileName.filename().string() + " " + std::to_string(file->FileId));
        return files;
    }

    // Key and file name as the settings hold them, as in "File0 a.dlm".
    std::vector<std::string> Remembered() const
    {
        std::vector<std::string> files;
        const Profile settings(Settings);
        for (const std::string& key : settings.Keys("Shared"))
            files.push_back(key + " " + Path(settings.Get("Shared", key)).filename().string());
        return files;
    }

    std::string Unread(const std::vector<Path>& files) const
    {
        std::string text = "These shared calendars could not be read.  They stay in the list and are read again at "
                           "the next start:";
        for (const Path& file : files)
            text += "\n" + file.native();
        return text;
    }
};

} // namespace

TEST_F(StartUp, ALastCalendarThatIsGoneIsNamedAndNeverReplaced)
{
    // The second path lies in a folder that does not exist either, as on a disk that is not
    // mounted.
    for (const Path& gone : {Directory / "moved.dlm", Directory / "unmounted" / "work.dlm"}) {
        App.reset();
        SetSetting("DBObject", "FileName", gone);
        Start();
        EXPECT_THAT(User.TakeTexts(), ElementsAre("The calendar " + gone.native()
                                                  + " was not found.  It may have been moved or renamed, or be on a "
                                                    "disk that is not there yet."));
        EXPECT_EQ(Caption(), "Dayloom v3.1");
        EXPECT_FALSE(PathExists(gone));
        ASSERT_TRUE(Exit());
        EXPECT_EQ(Profile(Settings).Get("DBObject", "FileName"), gone) << "The next start looks for it again";
    }
}

TEST_F(StartUp, WithTheWelcomeDialogAMissingCalendarLeadsBackToIt)
{
    const Path gone = Directory / "moved.dlm";
    SetSetting("DBObject", "FileName", gone);
    SetSetting("Prefs", "Settings", "64");
    // The first step accepts the dialog as it opens, which leads to the missing calendar. The
    // second gets the dialog that comes back, where reopening must no longer be on offer, and its
    // Cancel leaves the program without a calendar.
    AnswerModals([&] { Start(); }, {[](QWidget& welcome) { ClickButton(welcome, "OK"); },
                                    [](QWidget& welcome) {
                                        for (const QRadioButton* choice : welcome.findChildren<QRadioButton*>()) {
                                            if (choice->text().contains("Reopen")) {
                                                EXPECT_FALSE(choice->isEnabled());
                                            }
                                        }
                                        ClickButton(welcome, "Cancel");
                                    }});
    EXPECT_THAT(User.TakeTexts(), ElementsAre(testing::StartsWith("The calendar " + gone.native())));
    EXPECT_EQ(Caption(), "Dayloom v3.1");
    EXPECT_FALSE(PathExists(gone));
}

TEST_F(StartUp, ALastCalendarThatCannotBeReadSaysWhy)
{
    const Path unreadable = Directory / "locked.dlm";
    // A valid calendar, so the refusal to open it is the only trouble with it.
    WriteCalendar(unreadable, {});
    const Path pipe = Directory / "pipe.dlm";
    // A plain open of a pipe for reading waits until somebody writes to it, so a start that did so
    // would hang here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string notACalendar = "The file you selected is not a valid data file for this application.";
    const struct {
        Path File;
        std::string Says;
    } cases[] = {
        {unreadable, "The file you selected cannot be read.  You may not have permission to read it."},
        {Directory.Root(), notACalendar},
        {pipe, notACalendar},
        {"/dev/null", notACalendar},
    };
    for (const auto& [file, says] : cases) {
        App.reset();
        // Made anew in each round and in place before Start, though it refuses only the first of
        // the files.
        const UnreadableFile locked(unreadable);
        SetSetting("DBObject", "FileName", file);
        Start();
        EXPECT_THAT(User.TakeTexts(), ElementsAre(says)) << file;
        EXPECT_EQ(Caption(), "Dayloom v3.1");
    }
}

TEST_F(StartUp, AnotherFileAtTheCalendarsNameIsLeftAloneAndNamedAsTheTrouble)
{
    StartWith({Event("Dentist", Today())});
    const Path usurper = Directory / "usurper.dlm";
    WriteCalendar(usurper, {Event("Theirs", Today())});
    // Renaming puts a different file at the name while the program is at work on the old one.
    // Writing into the old file would change its contents but leave it the same file.
    std::filesystem::rename(usurper, Calendar);
    const std::string theirs = ReadFile(Calendar);

    Run(Command::FileSave);

    EXPECT_THAT(User.TakeTexts(), ElementsAre("Another file now stands at the name of this calendar, and was left "
                                              "alone.  The change was not written."));
    EXPECT_EQ(ReadFile(Calendar), theirs);
}

TEST_F(StartUp, ASharedCalendarMissingAtOneStartIsReadAgainAtTheNext)
{
    const Path a = Directory / "a.dlm";
    const Path late = Directory / "late.dlm";
    WriteCalendar(a, {Event("From A", Today())});
    SetSetting("Shared", "File0", a);
    SetSetting("Shared", "File1", late);
    StartWith({});
    // Only the missing calendar is named; the other one is read and shown all the same.
    EXPECT_THAT(User.TakeTexts(), ElementsAre(Unread({late})));
    EXPECT_THAT(Shown(), Contains("From A"));
    ASSERT_TRUE(Exit());
    // The file that could not be read keeps its key, and this is what lets the next start find it.
    EXPECT_THAT(Remembered(), ElementsAre("File0 a.dlm", "File1 late.dlm"));

    WriteCalendar(late, {{Event("Late", Today()), "Ann"}});
    Start();
    EXPECT_THAT(User.Boxes, IsEmpty());
    EXPECT_THAT(Shown(), IsSupersetOf({"From A", "Late"}));
}

TEST_F(StartUp, SharedCalendarsKeepTheirOrderStartAfterStart)
{
    for (const char* name : {"a.dlm", "b.dlm", "c.dlm"})
        WriteCalendar(Directory / name, {});
    StartWith({});
    Run(Command::ShareCalendars, [&](QWidget& dialog) {
        for (const char* name : {"a.dlm", "b.dlm", "c.dlm"}) {
            User.Files = {Directory / name};
            ClickButton(dialog, "Open...");
        }
        ClickButton(dialog, "Done");
    });
    const std::vector<std::string> added = SharedFiles();
    // The list has the newest first, while the settings below have the oldest first. Adding File0,
    // File1 and File2 in turn gives the same list with the same numbers 1 to 3; keys written in
    // the order of the list would turn it round at the next start.
    EXPECT_THAT(added, ElementsAre("c.dlm 3", "b.dlm 2", "a.dlm 1"));

    for (int start = 0; start < 3; ++start) {
        Restart();
        EXPECT_EQ(SharedFiles(), added);
        EXPECT_THAT(Remembered(), ElementsAre("File0 a.dlm", "File1 b.dlm", "File2 c.dlm"));
    }
}

TEST_F(StartUp, ASharedCalendarsTasksFollowItsOwnerRenamingAnAssignee)
{
    const Path team = Directory / "team.dlm";
    WriteCalendar(team, {{Event("Review", Today()), "Ann"}});
    StartWith({});
    Run(Command::ShareCalendars, [&](QWidget& dialog) {
        User.Files = {team};
        ClickButton(dialog, "Open...");
        ClickButton(dialog, "Done");
    });
    EXPECT_THAT(Shown(), Contains("Review"));

    {
        // The owner's database lives in a block of its own, so it is gone before the program looks
        // at the file again.
        RecordedErrors errors;
        TDataBase owner(team, errors);
        ASSERT_TRUE(owner.Open(TDataBase::OpenMode::ReadWrite));
        // Record 1 is Ann, the only assignee in that file, so the task keeps its assignee's number
        // while the name changes.
        ASSERT_TRUE(owner.UpdateRecord(AssigneeRecord{1, "Anne"}));
    }
    // Nothing is changed in the dialog; opening it and leaving by Done is enough to bring in the
    // new name.
    Run(Command::ShareCalendars, [](QWidget& dialog) { ClickButton(dialog, "Done"); });

    EXPECT_THAT(Shown(), Contains("Review"));
    // The 1 is the number of the shared file, the first and only one added here.
    EXPECT_NE(App->Container().SharedCalendar.FindAssignee("Anne", 1), nullptr);
}
