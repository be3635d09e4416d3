#pragma once

#include "dialogs/sheet/PropertyDialog.h"
#include "platform/ui/Modal.h"
#include "store/engine/DataBase.h"
#include "store/schedule/TaskTemplate.h"
#include "views/core/UserMessage.h"

// A sheet that edits the task table one record at a time: browsing, New, Delete, and the question whether to save
// before the shown record goes. It writes records itself, and leaves deleting to the receiver of its messages. What a
// record looks like on the pages is up to the derived editor.
class TableEditorBase : public TPropertyDialog, public HoldsEntries {
public:
    // When the session ends under the editor: a changed record is saved, after the question that Close asks where
    // the user may be asked, and silently where it is valid and nobody may be asked.
    [[nodiscard]] bool KeepEntries(bool mayAsk) final;

protected:
    TableEditorBase(QWidget* parent, TDataBase& database, MessageTarget& messages);

    // Once the pages are there. Starts a new record when the one asked for cannot be had.
    void LoadInitial(EditMode mode, RecordId id);
    // Shows the buffer, and makes what the pages then hold the state that IsModified compares with.
    void ShowAsUnchanged();

    // These work on the buffer; moving it to and from the pages is done here.
    virtual void NewRecord() = 0;
    virtual void RecordToDialog(const TaskRecord& record) = 0;
    // `record` is the one shown as it is stored, or an empty one when it is new.
    virtual void DialogToRecord(TaskRecord& record) const = 0;
    virtual TextId Validate() const = 0;
    virtual bool IsModified() const = 0;
    virtual void MarkUnchanged() = 0;

    // Whether browsing stops at this record.
    virtual bool AcceptRecord(const TaskRecord& record) const = 0;
    // Saves what belongs to the record just written but lies outside it.
    [[nodiscard]] virtual bool AfterSave(RecordId id) = 0;

    void closeEvent(QCloseEvent* event) override;

    TDataBase& DataBase;
    MessageTarget& Messages;

private:
    using Direction = TDataBase::Direction;

    void SetUpBrowseButton(QPushButton& button, Direction direction);

    void CmNew();
    void CmDelete();
    void CmClose();
    void MoveTo(Direction direction);

    bool IsNew() const { return Shown.Id == NoRecord; }
    void ShowNewRecord();
    void ShowRecord(const TaskRecord& record);
    std::optional<TaskRecord> FetchRecord(Direction direction);
    // Saves the shown record if it has changed and the user wants that. False when it has to stay.
    [[nodiscard]] bool CanLeaveRecord();
    [[nodiscard]] bool SaveRecord();

    TaskRecord Shown;
    // The record read or saved last. The database's own cursor will not do, as the main window reads records too.
    RecordId Position = NoRecord;
};
