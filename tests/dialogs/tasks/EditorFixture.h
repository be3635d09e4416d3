/*
 * Gives task editor tests an open calendar database, a scripted user and shortcuts for working the
 * dialog. A test calls Open to write and load a calendar, then Edit to show the editor and act on
 * it, and finally Stored to see what reached the file. Fill, Click and TextOf work on the widget
 * that Edit puts in Editor, so they belong inside its callback.
 */
#pragma once

#include "dialogs/controls/CalendarLineEdit.h"
#include "dialogs/tasks/EditTask.h"
#include "tests/support/plain/Tasks.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/ui/Widgets.h"
#include "tests/support/views/RecordingHost.h"

#include <gmock/gmock.h>

// An open calendar, and a task editor to work on it as a user does.
class EditorFixture : public testing::Test {
protected:
    void Open(const std::vector<AssignedTask>& tasks)
    {
        // The file has to exist before the database opens it. Records are numbered from 1 in the
        // order of the list.
        WriteCalendar(File, tasks);
        DataBase.emplace(File, Host);
        ASSERT_TRUE(DataBase->Open(TDataBase::OpenMode::ReadWrite));
    }

    void Edit(const TaskTemplate& start, const std::function<void()>& work) { Edit(start, Host, work); }

    void Edit(const TaskTemplate& start, MessageTarget& messages, const std::function<void()>& work)
    {
        const auto open = start.Kind == TaskKind::ActionItem ? EditActionItem : EditTask;
        WithModal([&] { open(start, *DataBase, messages, nullptr); },
                  [&](QWidget& editor) {
                      Editor = &editor;
                      work();
                  });
    }

    static TaskTemplate Given(RecordId id, TaskKind kind = TaskKind::Event)
    {
        return {.Kind = kind, .Mode = EditMode::GivenRecord, .Id = id};
    }

    // Types over what the field holds.
    void Fill(const char* field, const QString& text) const
    {
        // Without this, a field that already has the focus would get no focus event. Arriving by
        // Tab selects the whole text, so typing replaces it.
        Child(*Editor, field).clearFocus();
        Child(*Editor, field).setFocus(Qt::TabFocusReason);
        Type(text);
    }

    void Click(const QString& button, std::optional<Answer> answer = {})
    {
        // Queued before the click, because the prompt appears while the click is being handled. An
        // answer left over means that no prompt came.
        if (answer)
            User.Answers.push_back(*answer);
        ClickButton(*Editor, button);
        EXPECT_THAT(User.Answers, testing::IsEmpty()) << "Nothing was asked";
    }

    std::string TextOf(const char* field) const { return Child<CalendarLineEdit>(*Editor, field).GetText(); }

    // What a second reader finds in the file.
    std::vector<AssignedTask> Stored()
    {
        // The reader looks at the file, so changes held in memory must be written first.
        EXPECT_TRUE(DataBase->Save());
        return ReadCalendar(File);
    }

    static UserMessage Saved(RecordId id) { return {.Id = WM_TASK_SAVED, .Task = id}; }

    FixedClock Now{{2026, 2, 1, 9, 0}};
    ScriptedDesktop User;
    RecordingHost Host;
    // Built from Host.Directory, so Host must be declared first. The database below is in turn
    // destroyed before the host it uses.
    Path File = Host.Directory / "test.dlm";
    std::optional<TDataBase> DataBase;
    QWidget* Editor = nullptr;
};
