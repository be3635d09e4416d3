/*
 * Drives the dialog that opens and closes shared calendar files, and checks its rows against the
 * collection behind it. The files are made in a temporary directory, and the answer of the file
 * chooser is queued before "Open..." is pressed. The fixture runs a test's steps while the dialog
 * is open and then presses "Done" itself.
 */
#include "dialogs/lists/SharedCalDlg.h"

#include "tests/dialogs/lists/ListRows.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "views/sharing/SharedCalendar.h"

#include <QPushButton>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QPushButton& ButtonReading(const QWidget& dialog, const QString& text)
{
    // Compares the whole text without the mnemonic mark, so "Close" does not find "Close All".
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().remove(u'&') == text)
            return *button;
    }
    // Ends the program, so no value need be returned.
    qFatal("No button reads %s", qPrintable(text));
}

class SharedFilesDialog : public testing::Test {
protected:
    Path NewCalendar(const Path& name) const
    {
        Path path = Directory / name;
        // ASSERT_TRUE works only in functions that return nothing, hence EXPECT_TRUE.
        EXPECT_TRUE(MakeDirectories(path.parent_path()));
        WriteCalendar(path, {});
        return path;
    }

    void Open(const QWidget& dialog, const std::optional<Path>& path)
    {
        // No value stands for a cancelled file choice.
        Desktop.Files.push_back(path);
        ClickButton(dialog, "Open...");
    }

    void WithDialog(const std::function<void(QWidget&)>& work)
    {
        WithModal([&] { EditSharedFiles(Calendars, nullptr); },
                  [&](QWidget& dialog) {
                      work(dialog);
                      // `work` must leave the dialog open for this press.
                      ClickButton(dialog, "Done");
                  });
    }

    ScriptedDesktop Desktop;
    TempDirectory Directory;
    RecordedErrors Sink;
    TSharedCalendar Calendars{Sink, Directory / "dayloom.ini"};
};

} // namespace

TEST_F(SharedFilesDialog, ClosesTheVeryFileOfTheRowAndNeverTheOpenCalendar)
{
    TDataBase own(NewCalendar("OWN.DLM"), Sink);
    ASSERT_TRUE(own.Open(TDataBase::OpenMode::ReadWrite));
    Calendars.SetPrimaryFile(own);
    // This file and the later "b/TEAM.DLM" have the same name, so their rows read alike and only
    // the id tells which was closed.
    const std::optional<FileId> older = Calendars.OpenSharedFile(NewCalendar("a/TEAM.DLM"));
    ASSERT_TRUE(older);

    WithDialog([&](QWidget& dialog) {
        Open(dialog, NewCalendar("holidays.dlm"));
        Open(dialog, NewCalendar("b/TEAM.DLM"));
        // No row is selected yet, so this closes nothing.
        ClickButton(dialog, "Close");
        EXPECT_THAT(Rows(dialog), ElementsAre("holidays.dlm", "TEAM.DLM", "TEAM.DLM"));

        // Of the two rows that read alike, row 2 is the file opened first, as the check on `older`
        // shows.
        ClickRow(dialog, 2);
        ClickButton(dialog, "Close");
        EXPECT_THAT(Rows(dialog), ElementsAre("holidays.dlm", "TEAM.DLM"));
        EXPECT_FALSE(Calendars.FindFile(*older));

        ClickButton(dialog, "Close All");
        EXPECT_THAT(Rows(dialog), IsEmpty());
    });

    EXPECT_THAT(Calendars.SharedFiles(), IsEmpty());
    // Close All spares the own calendar, which had no row either.
    EXPECT_TRUE(Calendars.FindFile(OwnFile));
}

TEST_F(SharedFilesDialog, CloseWaitsForASelectedRowAndCloseAllForARow)
{
    const auto enabled = [](const QWidget& dialog) {
        std::vector<bool> states;
        for (const char* name : {"Close", "Close All"})
            states.push_back(ButtonReading(dialog, name).isEnabled());
        return states;
    };
    WithDialog([&](QWidget& dialog) {
        EXPECT_THAT(enabled(dialog), ElementsAre(false, false));
        Open(dialog, NewCalendar("team.dlm"));
        EXPECT_THAT(enabled(dialog), ElementsAre(false, true));
        ClickRow(dialog, 0);
        EXPECT_THAT(enabled(dialog), ElementsAre(true, true));
        ClickButton(dialog, "Close All");
        EXPECT_THAT(enabled(dialog), ElementsAre(false, false));
    });
}

TEST_F(SharedFilesDialog, TheArrowKeysChooseTheRowThatCloseCloses)
{
    for (const char* name : {"a.dlm", "b.dlm", "c.dlm"})
        ASSERT_TRUE(Calendars.OpenSharedFile(NewCalendar(name)));

    WithDialog([&](QWidget& dialog) {
        ListOf(dialog).setFocus();
        // The presses lead to rows 0, 1, 2 and back to 1, which is "b.dlm".
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
            Press(key);
        ClickButton(dialog, "Close");
        EXPECT_THAT(Rows(dialog), ElementsAre("a.dlm", "c.dlm"));
    });
}

TEST_F(SharedFilesDialog, ACancelledChoiceOrAFileThatIsNoCalendarAddsNoRow)
{
    WriteFile(Directory / "LETTER.DLM", std::string(2000, 'x'));

    WithDialog([&](QWidget& dialog) {
        Open(dialog, std::nullopt);
        Open(dialog, Directory / "LETTER.DLM");
        EXPECT_THAT(Rows(dialog), IsEmpty());
        ClickButton(dialog, "Help");
    });

    // One error for two attempts: the cancelled choice reports none.
    EXPECT_THAT(Sink.Errors, ElementsAre(TextId::NotACalendar));
    EXPECT_THAT(Desktop.Topics, ElementsAre(HelpTopic::SharedCalendars));
}
