/*
 * Takes in user messages and passes each to the step that answers it. Post only queues a message
 * on the main window, whose event loop later hands it to Send, which picks the handler by Id. The
 * task handlers bring the file and Indexes.OwnTasks up to date first and refresh the views after,
 * so that the views meet the new state.
 */
#include "app/DlApp.h"
#include "app/SDIDecFrame.h"
#include "app/bars/TipControlBar.h"
#include "platform/ui/TextConversion.h"
#include "views/core/CalendarContainer.h"

void TdlApp::Post(const UserMessage& message)
{
    Frame_->PostMessage(message);
}

void TdlApp::Send(const UserMessage& message)
{
    // An Id without a case here is dropped silently.
    switch (message.Id) {
    case WM_TASK_DELETED:
        return EvTaskDeleted(message.Task);
    case WM_TASK_SAVED:
        return EvTaskSaved(message.Task);
    case WM_CLOCK_MINUTE:
        return EvAlarmTick(message.Minute);
    case WM_ASSIGNEES_CHANGED:
        return EvAssigneesChanged();
    case WM_SETTINGS_CHANGED:
        return EvSettingsChanged();
    case WM_DATE_SELECTED:
        return EvDateSelected(message.Source, message.Date);
    }
}

void TdlApp::EvTaskDeleted(RecordId task)
{
    // A task that could not be deleted is still in the file, so it stays on the screen.
    if (CurrentDataBase && CurrentDataBase->DeleteRecord<TaskRecord>(task)) {
        Indexes.OwnTasks.Remove({OwnFile, task});
        ForgetLostSelection();
    }
    Client->RefreshViews();
}

void TdlApp::EvTaskSaved(RecordId task)
{
    // The file may have been closed, or the task deleted, while the message was queued.
    std::optional<TaskRecord> record = CurrentDataBase ? CurrentDataBase->ReadRecord<TaskRecord>(task) : std::nullopt;
    if (!record)
        return;
    // ReadLinked is not told which task is meant. It relies on the ReadRecord just before it, so
    // no other read may come between them.
    const std::optional<AssigneeRecord> assignee = CurrentDataBase->ReadLinked(TDataBase::Direction::First);
    Indexes.OwnTasks.Add({OwnFile, std::move(*record), assignee ? assignee->Name : ""});
    Client->RefreshViews();
}

void TdlApp::EvAlarmTick(int64_t minute)
{
    // A tick may still be on its way when the main window closes.
    if (!SysPrefs.Alarms || !CurrentDataBase)
        return;
    for (const std::string& alarm : Alarms.DueAlarms(Indexes.OwnTasks, minute, SysPrefs.GetAlarmMinutes())) {
        Beep();
        ShowMessage(Frame_.get(), {"Dayloom", FromCalendarText(alarm), BoxIcon::Warning});
    }
}

void TdlApp::EvAssigneesChanged()
{
    RefreshOwnFileNode();
}

void TdlApp::EvSettingsChanged()
{
    ApplyBalloonSwitch();
    Client->SettingsChanged();
}

void TdlApp::ApplyBalloonSwitch()
{
    Client->BalloonsOn = ToolBar->BalloonEnabled = DateBar->BalloonEnabled = SysPrefs.BalloonHelp;
}

void TdlApp::EvDateSelected(Command source, DayNumber day)
{
    // Only the end that was picked is given as a day; the other is passed as NoDate. Any other
    // source changes nothing.
    if (source == Command::SelectStartDate)
        Client->ChangeRange(day, NoDate);
    else if (source == Command::SelectEndDate)
        Client->ChangeRange(NoDate, day);
}
