/*
 * Creates, opens, saves and shows calendars, and fills the task indexes from them. New and Open
 * first settle unsaved changes through MayLeaveCalendar, then ask for a path and try a second
 * TDataBase beside the open one. Only when that succeeds does ShowCalendar swap it in and rebuild
 * what depends on it. Shared calendars go another way: each is opened read-only just long enough
 * to read its assignees and tasks.
 */
#include "app/DlApp.h"
#include "app/SDIDecFrame.h"
#include "platform/ui/TextConversion.h"
#include "platform/ui/WaitCursor.h"
#include "views/core/CalendarContainer.h"

// The open calendar is let go only once its successor is open, so a New or an Open that fails changes nothing.

namespace {

// Must stay above CalendarToCreate, which copies two of its fields: objects like these are
// initialised in the order of their definitions.
const FileRequest CalendarToOpen = {.TypeName = "Calendar Files", .Extension = "DLM"};

const FileRequest CalendarToCreate = {.For = FileRequest::Purpose::Save,
                                      .Title = "Create New Calendar File",
                                      .TypeName = CalendarToOpen.TypeName,
                                      .Extension = CalendarToOpen.Extension,
                                      .AddsExtension = true};

} // namespace

void TdlApp::CmFileNew()
{
    // The save question comes before the file dialog, so a Yes has already saved the old calendar
    // even if the dialog is then cancelled.
    if (!MayLeaveCalendar())
        return;
    HintHelper.ShowHint(Hint::NewFile, Frame_.get());
    if (const std::optional<Path> path = AskForFile(Frame_.get(), CalendarToCreate))
        NewCalendar(*path);
}

void TdlApp::CmFileOpen()
{
    if (!MayLeaveCalendar())
        return;
    if (const std::optional<Path> path = AskForFile(Frame_.get(), CalendarToOpen))
        OpenCurrentCalendar(*path);
}

void TdlApp::CmFileSave()
{
    std::ignore = SaveCalendar();
}

bool TdlApp::SaveCalendar()
{
    // The views' present settings go into the header before Save writes it, or the file would keep
    // the old ones. A calendar must be open: the command's enabler or the callers' own tests see
    // to that.
    Client->SaveViewSettings(CurrentDataBase->Header().ViewPrefs);
    return CurrentDataBase->Save();
}

Answer TdlApp::ConfirmSave()
{
    return ShowMessage(Frame_.get(),
                       {"Save File", "This file has been edited.  Do you want to save the current changes?",
                        BoxIcon::Question, BoxButtons::YesNoCancel});
}

// True means that the calendar may be let go: none is open, nothing is unsaved, the user said No,
// or said Yes and the save succeeded. Cancel and a failed save both give false, and the caller
// stops.
bool TdlApp::MayLeaveCalendar()
{
    if (!CurrentDataBase || CurrentDataBase->IsSaved())
        return true;
    const Answer answer = ConfirmSave();
    return answer == Answer::No || (answer == Answer::Yes && SaveCalendar());
}

void TdlApp::NewCalendar(const Path& path)
{
    const MessageBox question = {"File Exists", FromCalendarText(LoadText(TextId::FileExists)), BoxIcon::Question,
                                 BoxButtons::YesNoCancel};
    if (PathExists(path) && ShowMessage(Frame_.get(), question) != Answer::Yes)
        return;

    auto calendar = std::make_unique<TDataBase>(path, *this);
    // Create is lent the open calendar, or null if there is none. If it fails, the new object is
    // destroyed on return.
    if (calendar->Create(CurrentDataBase.get()))
        ShowCalendar(std::move(calendar));
}

void TdlApp::OpenCurrentCalendar(const Path& path)
{
    const WaitCursor wait;
    auto calendar = std::make_unique<TDataBase>(path, *this);
    if (calendar->Open(TDataBase::OpenMode::ReadWrite, CurrentDataBase.get()))
        ShowCalendar(std::move(calendar));
}

// The swap comes first, since the later steps read CurrentDataBase, and it destroys the previous
// calendar. The index is filled before the views are set up, and the commands come last because
// their enablers test both the calendar and the view.
void TdlApp::ShowCalendar(std::unique_ptr<TDataBase> calendar)
{
    CurrentDataBase = std::move(calendar);
    UpdateCaption();
    RebuildTaskIndex();
    ResetViews();
    EnableCommands();
}

void TdlApp::UpdateCaption()
{
    const QString title = FromPath(CurrentDataBase->GetFileTitle());
    // Only the first letter is changed: a file titled "team plan" gives "Dayloom: Team plan". An
    // empty title is harmless, as left and mid then return empty strings.
    Frame_->setWindowTitle("Dayloom: " + title.left(1).toUpper() + title.mid(1));
}

void TdlApp::ResetViews()
{
    Client->ApplyViewSettings(CurrentDataBase->Header().ViewPrefs);
    RefreshOwnFileNode();
    Client->SetView(Client->CurrentKind());
}

void TdlApp::RefreshOwnFileNode()
{
    if (CurrentDataBase)
        Client->SharedCalendar.SetPrimaryFile(*CurrentDataBase);
}

void TdlApp::RebuildTaskIndex()
{
    // Needs an open calendar. Load adds to what is there, so the old entries go first; the shared
    // tasks are not touched.
    Indexes.OwnTasks.Clear();
    Indexes.OwnTasks.Load(*CurrentDataBase, OwnFile);
}

// The status bar would go on describing a task that is gone, and the next one to get its id would seem selected.
void TdlApp::ForgetLostSelection()
{
    // A default TaskKey stands for no selection, so there is nothing to look up or clear in that
    // case.
    const TaskKey selected = Client->SelectedTask();
    if (selected != TaskKey() && !Client->FindTask(selected))
        Client->SelectTask({});
}

// The assignees and the tasks come from one opening, so that every task finds its assignee in the tree.
bool TdlApp::LoadSharedCalendar(const Path& path, FileId file)
{
    // The caller names every file that could not be read in one message.
    class Unheard : public ErrorSink {
        void ShowDbError(TextId) override {}
    } unheard;
    TDataBase calendar(path, unheard);
    if (!calendar.Open(TDataBase::OpenMode::ReadOnly))
        return false;
    Client->SharedCalendar.ReadAssignees(file, calendar);
    Indexes.SharedTasks.Load(calendar, file);
    return true;
}

void TdlApp::LoadSharedCalendars(const std::vector<const TFileNode*>& files)
{
    QStringList unread;
    for (const TFileNode* file : files) {
        // A file that fails does not stop the loop, so the others are still loaded.
        if (!LoadSharedCalendar(file->FileName, file->FileId))
            unread.append(FromPath(file->FileName));
    }
    if (unread.isEmpty())
        return;
    const QString text = FromCalendarText(LoadText(TextId::SharedFilesUnread));
    // The text is copied because replace works in place. The paths take the place of %s, one to a
    // line.
    ShowMessage(Frame_.get(), {"Error Message", QString(text).replace("%s", unread.join('\n')), BoxIcon::Warning});
}
