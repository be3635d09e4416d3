#pragma once

#include "dialogs/tasks/AssigneeLink.h"
#include "dialogs/tasks/TableEditorBase.h"
#include "dialogs/tasks/pages/EntryPage.h"

// The editor of the tasks of one kind, each with its assignee. `Fields` is the EntryBuffer that its pages work on.
template<class Fields>
class EntryEditor : public TableEditorBase {
protected:
    EntryEditor(QWidget* parent, TaskTemplate start, TDataBase& database, MessageTarget& messages)
        : TableEditorBase(parent, database, messages)
        , Template(std::move(start))
    {
    }

    // Adds the first page, which carries its own label.
    template<class Page>
    void AddEntryPage()
    {
        auto page = std::make_unique<Page>(Buffer);
        FirstPage = page.get();
        FirstPage->ListAssignees(DataBase.ReadAssignees());
        AddPage(FirstPage->Title(), std::move(page));
    }

    // Once the pages are there. Proposals do not count as changes.
    void Start()
    {
        LoadInitial(Template.Mode, Template.Id);
        if (Template.Mode == EditMode::NewRecord) {
            Buffer.Propose(Template);
            ShowAsUnchanged();
        }
    }

    Fields Buffer;

private:
    void NewRecord() final
    {
        Buffer = {};
        Buffer.Begin(Template);
    }

    void RecordToDialog(const TaskRecord& record) final
    {
        NewRecord();
        Buffer.Load(record);
        Buffer.Assignee = ReadAssigneeName(DataBase, record.Id);
    }

    void DialogToRecord(TaskRecord& record) const final { Buffer.Store(record); }
    TextId Validate() const final { return Buffer.Validate(); }
    bool IsModified() const final { return Buffer != SavedCopy; }
    void MarkUnchanged() final { SavedCopy = Buffer; }
    bool AcceptRecord(const TaskRecord& record) const final { return record.Kind == Template.Kind; }

    // The task goes to disk with its assignee, so that nothing but the calendar's look waits for File > Save.
    bool AfterSave(RecordId id) final
    {
        const LinkResult result = LinkAssignee(DataBase, id, Buffer.Assignee);
        if (result == LinkResult::LinkedToNewAssignee) {
            FirstPage->ListAssignees(DataBase.ReadAssignees());
            Messages.Post({.Id = WM_ASSIGNEES_CHANGED});
        }
        return result != LinkResult::Failed && DataBase.SaveLinks();
    }

    TaskTemplate Template;
    Fields SavedCopy;
    EntryPage* FirstPage = nullptr;
};
