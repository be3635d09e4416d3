#include "dialogs/tasks/TableEditorBase.h"

#include "platform/ui/Desktop.h"
#include "resources/forms/ui_TaskEditorButtons.h"
#include "views/core/DeleteQuestion.h"

#include <QCloseEvent>

namespace {

Answer AskSaveChanges(QWidget* owner)
{
    return ShowMessage(owner,
                       {"Save Changes",
                        "The current data record has been changed.  Do you want to save changes before continuing?",
                        BoxIcon::Question, BoxButtons::YesNoCancel});
}

// About the record as it is stored, since that is what goes, whatever the pages show by now.
Answer AskDelete(QWidget* owner, const TaskRecord& stored, bool isNew)
{
    const MessageBox plain = {"Delete Record", "Are you sure you want to delete this record?", BoxIcon::None,
                              BoxButtons::YesNoCancel};
    return ShowMessage(owner, isNew ? plain : DeleteQuestion(TVitalTaskInfo(OwnFile, stored, {}), plain));
}

} // namespace

TableEditorBase::TableEditorBase(QWidget* parent, TDataBase& database, MessageTarget& messages)
    : TPropertyDialog(parent, PDS_ONEPAGEWINDOW | PDS_CENTER | PDS_FOCUSFIRSTPAGE)
    , DataBase(database)
    , Messages(messages)
{
    setWindowTitle("Task Edit Window");

    Ui::TaskEditorButtons buttons;
    buttons.setupUi(ButtonRow());
    SetUpBrowseButton(*buttons.firstButton, Direction::First);
    SetUpBrowseButton(*buttons.previousButton, Direction::Previous);
    SetUpBrowseButton(*buttons.nextButton, Direction::Next);
    SetUpBrowseButton(*buttons.lastButton, Direction::Last);
    connect(buttons.newButton, &QPushButton::clicked, this, &TableEditorBase::CmNew);
    connect(buttons.deleteButton, &QPushButton::clicked, this, &TableEditorBase::CmDelete);
    connect(buttons.closeButton, &QPushButton::clicked, this, &TableEditorBase::CmClose);
    connect(buttons.helpButton, &QPushButton::clicked, this, [this] { ShowHelp(this, HelpTopic::EditingTasks); });
}

void TableEditorBase::SetUpBrowseButton(QPushButton& button, Direction direction)
{
    // Left to itself, it would be as wide as a button with a word on it.
    button.setFixedWidth(button.fontMetrics().horizontalAdvance(" <<< "));
    connect(&button, &QPushButton::clicked, this, [this, direction] { MoveTo(direction); });
}

void TableEditorBase::LoadInitial(EditMode mode, RecordId id)
{
    std::optional<TaskRecord> record;
    if (mode == EditMode::FirstRecord)
        record = FetchRecord(Direction::First);
    else if (mode == EditMode::GivenRecord)
        record = DataBase.ReadRecord<TaskRecord>(id);

    if (record)
        ShowRecord(*record);
    else
        ShowNewRecord();
}

void TableEditorBase::CmNew()
{
    if (CanLeaveRecord())
        ShowNewRecord();
}

void TableEditorBase::CmDelete()
{
    if (AskDelete(this, Shown, IsNew()) != Answer::Yes)
        return;
    if (!IsNew())
        Messages.Post({.Id = WM_TASK_DELETED, .Task = Shown.Id});
    ShowNewRecord();
}

void TableEditorBase::CmClose()
{
    if (CanLeaveRecord())
        reject();
}

// The title bar's button is a Close like the other, not an Esc.
void TableEditorBase::closeEvent(QCloseEvent* event)
{
    if (CanLeaveRecord())
        TPropertyDialog::closeEvent(event);
    else
        event->ignore();
}

void TableEditorBase::MoveTo(Direction direction)
{
    // Should a deletion still be on its way, the doomed record must not be offered for editing.
    QCoreApplication::sendPostedEvents();

    if (!CanLeaveRecord())
        return;
    if (const std::optional<TaskRecord> record = FetchRecord(direction))
        ShowRecord(*record);
    else
        Beep();
}

std::optional<TaskRecord> TableEditorBase::FetchRecord(Direction direction)
{
    const bool isForward = direction == Direction::First || direction == Direction::Next;
    const Direction step = isForward ? Direction::Next : Direction::Previous;
    const Direction end = isForward ? Direction::First : Direction::Last;

    std::optional<TaskRecord> record = DataBase.Navigate<TaskRecord>(Position == NoRecord ? end : direction, Position);
    while (record && !AcceptRecord(*record))
        record = DataBase.Navigate<TaskRecord>(step, record->Id);
    return record;
}

void TableEditorBase::ShowNewRecord()
{
    Shown = {};
    NewRecord();
    ShowAsUnchanged();
    CurrentPage().ShowThisPage();
}

void TableEditorBase::ShowRecord(const TaskRecord& record)
{
    Shown = record;
    Position = record.Id;
    RecordToDialog(record);
    ShowAsUnchanged();
}

void TableEditorBase::ShowAsUnchanged()
{
    // There and back, so that what a control makes of a value that it cannot show is no change of the user's.
    for (int index = 0; index < GetPageCount(); ++index) {
        GetPage(index).TransferData(TransferDirection::ToControls);
        GetPage(index).TransferData(TransferDirection::ToBuffer);
    }
    MarkUnchanged();
}

bool TableEditorBase::CanLeaveRecord()
{
    CurrentPage().TransferData(TransferDirection::ToBuffer);
    if (!IsModified())
        return true;
    const Answer answer = AskSaveChanges(this);
    return answer == Answer::No || (answer == Answer::Yes && SaveRecord());
}

bool TableEditorBase::KeepEntries(bool mayAsk)
{
    if (mayAsk)
        return CanLeaveRecord();
    CurrentPage().TransferData(TransferDirection::ToBuffer);
    // What cannot be stored as it stands is lost: there is nobody to tell.
    if (IsModified() && Validate() == TextId::None)
        std::ignore = SaveRecord();
    return true;
}

bool TableEditorBase::SaveRecord()
{
    if (const TextId error = Validate(); error != TextId::None) {
        ShowError(this, error);
        return false;
    }

    TaskRecord record = Shown;
    DialogToRecord(record);
    if (!(IsNew() ? DataBase.InsertRecord(record) : DataBase.UpdateRecord(record)))
        return false;
    Shown = record;
    // A new record has its id only now, and the arrows step from it as from any record shown.
    Position = record.Id;

    // The record is in the file now, so the views must hear of it even if the rest fails and has to be tried again.
    const bool isComplete = AfterSave(record.Id);
    if (isComplete)
        MarkUnchanged();
    Messages.Post({.Id = WM_TASK_SAVED, .Task = record.Id});
    return isComplete;
}
