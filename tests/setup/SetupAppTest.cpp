/*
 * Runs the whole installer with its dialogs and checks what the user sees and what ends up in the
 * home folder. Each test writes a small distribution, starts the application in a modal loop and
 * works the dialog from a callback. Message boxes are recorded by Screen and checked afterwards.
 * Several tests put a plain file where a folder is needed, which makes one step fail while the
 * others can go on.
 */
#include "setup/SetupApp.h"

#include "tests/setup/SetupFixture.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

using namespace testing;

namespace {

class Installer : public SetupTest {
protected:
    // Run must return 0 here even if the user cancels or a file fails, because only a start that
    // cannot show its dialog ends with another code.
    void RunSetup(const std::function<void(QWidget& dialog)>& work) const
    {
        WithModal([&] { EXPECT_EQ(SetupApp(Distribution.Root()).Run(), 0); }, work);
    }
};

// Notes what the progress dialog shows each time that its bar is painted.
class ProgressWatcher : public QObject {
public:
    // A filter on the application sees the events of all widgets, so it finds the progress bar
    // although the dialog is created later and out of the test's reach. Qt drops the filter when
    // this object is destroyed.
    ProgressWatcher() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (const auto* bar = qobject_cast<QProgressBar*>(object); bar && event->type() == QEvent::Paint)
            Shown << Child<QLabel>(*bar->window(), "description").text() + "|" + bar->text();
        // A bar may be painted several times with the same state, and only the different states in
        // their order matter. Returning false afterwards lets the event go on, without which the
        // bar would not be painted.
        Shown.removeDuplicates();
        return false;
    }

    QStringList Shown;
};

} // namespace

TEST_F(Installer, NeedsItsScript)
{
    // Called without a modal loop, since the missing script ends the run before any dialog waits
    // for input.
    EXPECT_EQ(SetupApp(Distribution.Root()).Run(), 99);
    EXPECT_THAT(Screen.TakeTexts(), ElementsAre("SETUP.INI file is missing - can't run setup."));
}

TEST_F(Installer, EnterInstallsIntoTheDefaultDirectoryAndShowsTheProgress)
{
    WriteFile(Distribution / "a", "first");
    WriteFile(Distribution / "b", "second");
    WriteScript("a=One,N,Y\nb=Two,N,Y");
    const ProgressWatcher progress;

    RunSetup([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Brightfold(tm) Setup - Loom");
        EXPECT_TRUE(dialog.parentWidget()->isMaximized());
        Press(Qt::Key_Return);
    });

    EXPECT_EQ(ReadFile(User.Home / "loom/b"), "second");
    // The share includes the file being worked on, so the first of two shows 50% and the last
    // 100%. As the texts are read while painting, they prove that each step was visible and not
    // merely set.
    EXPECT_THAT(progress.Shown, ElementsAre("Working on:One| 50%", "Working on:Two|100%"));
    EXPECT_THAT(Screen.Boxes,
                ElementsAre(FieldsAre("Setup Status", "Your Brightfold application was successfully installed.",
                                      BoxIcon::Information, BoxButtons::Ok)));
}

TEST_F(Installer, AScriptSavedWithAByteOrderMarkIsReadWhole)
{
    WriteFile(Distribution / "a", "first");
    WriteScript("a=One,N,Y");
    // The three bytes of the mark stand directly before the first line. If they were taken as part
    // of it, that line would not be recognised and what depends on it would be lost.
    WriteFile(Distribution / "SETUP.INI", "\xEF\xBB\xBF" + ReadFile(Distribution / "SETUP.INI"));

    RunSetup([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Brightfold(tm) Setup - Loom");
        Press(Qt::Key_Return);
    });

    EXPECT_EQ(ReadFile(User.Home / "loom/a"), "first");
    EXPECT_THAT(Screen.TakeTexts(), ElementsAre("Your Brightfold application was successfully installed."));
}

TEST_F(Installer, CancellingOrAFailureEndsAsNotInstalled)
{
    WriteScript("missing=,N,Y");

    // Cancelling comes first, while the home is still untouched, so that the check for an empty
    // home covers it alone.
    RunSetup([](QWidget& dialog) { ClickButton(dialog, "Cancel"); });
    EXPECT_THAT(Screen.TakeTexts(), ElementsAre("'Loom' was not installed."));
    EXPECT_THAT(User.Home.Entries(), IsEmpty());

    RunSetup([](QWidget& dialog) { ClickButton(dialog, "Ok"); });
    // A failure gives two boxes, first the one with the reason and then the result, while
    // cancelling gives only the second.
    EXPECT_THAT(Screen.TakeTexts(), ElementsAre(HasSubstr("missing"), "'Loom' was not installed."));
}

TEST_F(Installer, AMenuEntryThatCannotBeWrittenIsNamedAndLeavesNoEmptySubmenu)
{
    WriteFile(Distribution / "a", "first");
    WriteScript("a=One,N,Y", "a=Program");
    std::filesystem::create_directories(Entries.parent_path());
    // A file stands where the folder for the entries belongs. The program itself is installed all
    // the same, and only the closing box changes its words.
    WriteFile(Entries, "in the way");

    RunSetup([](QWidget&) { Press(Qt::Key_Return); });

    EXPECT_EQ(ReadFile(User.Home / "loom/a"), "first");
    const QString why =
        QString::fromStdString("Can't write the menu entry " + (Entries / "a.desktop").string() + ": Not a directory.");
    EXPECT_THAT(Screen.Boxes, ElementsAre(FieldsAre("Application Menu", why, BoxIcon::Stop, BoxButtons::Ok),
                                          FieldsAre("Setup Status", "'Loom' was installed, but without a menu entry.",
                                                    BoxIcon::Information, BoxButtons::Ok)));
    // A menu file without a submenu would be a file of Dayloom's that says nothing.
    EXPECT_FALSE(std::filesystem::exists(MenuFile));
    EXPECT_FALSE(std::filesystem::exists(User.Home / ".local/share/desktop-directories/dayloom-Looms.directory"));
}

// The desktop lists an entry outside any submenu of its program's: the program is in the menu all the same.
TEST_F(Installer, ASubmenuThatCannotBeMadeLeavesTheEntryInTheMenuAndNothingOfItself)
{
    const Path descriptions = User.Home / ".local/share/desktop-directories";
    const Path menus = User.Home / ".config/menus";
    const std::pair<Path, std::string> cases[] = {
        {descriptions, "Can't write the submenu's description " + (descriptions / "dayloom-Looms.directory").string()
                           + ": Not a directory."},
        {menus, "Can't write the menu file " + MenuFile.string() + ": Not a directory."},
    };
    WriteFile(Distribution / "a", "first");
    WriteScript("a=One,N,Y", "a=Program");
    for (const auto& [inTheWay, why] : cases) {
        SCOPED_TRACE(inTheWay);
        std::filesystem::create_directories(inTheWay.parent_path());
        WriteFile(inTheWay, "in the way");

        RunSetup([](QWidget&) { Press(Qt::Key_Return); });

        // The box about the submenu does not change the final message, which differs from the case
        // above, where the entry itself is missing.
        EXPECT_THAT(Screen.TakeTexts(), ElementsAre(why, "Your Brightfold application was successfully installed."));
        EXPECT_TRUE(RunProgram("desktop-file-validate", {Entries / "a.desktop"}));
        EXPECT_FALSE(std::filesystem::exists(descriptions / "dayloom-Looms.directory"));
        EXPECT_FALSE(std::filesystem::exists(MenuFile));
        // Removed so that the next case meets only its own obstacle.
        std::filesystem::remove(inTheWay);
    }
}

TEST_F(Installer, ASecondOneBringsTheFirstToTheFrontAndEnds)
{
    const Path socket = User.Home / "dayloom-setup";
    // A leftover under the socket's name must not be taken for a running installer, or the first
    // one would end without showing its dialog.
    WriteFile(socket, "left by an installer that was killed");
    WriteScript({});

    RunSetup([&](QWidget& dialog) {
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status(socket).permissions() & ~perms::owner_all, perms::none);
        dialog.showMinimized();

        // This second run happens inside the modal loop of the first. It returns 0 at once and
        // shows no box, and its only effect is the message to the first.
        EXPECT_EQ(SetupApp(Distribution.Root()).Run(), 0);

        // The first installer handles the message in its event loop, so the loop has to run for a
        // while before the window comes back.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isMinimized(); }));
        EXPECT_THAT(Screen.Boxes, IsEmpty());
        // Closing the dialog ends the outer run, which would otherwise wait on.
        dialog.close();
    });
}
