#include "dialogs/lists/AssigneeDlg.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextConversion.h"
#include "resources/forms/ui_AssigneeDlg.h"
#include "resources/forms/ui_AssigneeNameDlg.h"
#include "store/engine/DataBase.h"

namespace {

// Nothing when the user cancels.
std::optional<std::string> AskForName(const std::string& name, QWidget* parent)
{
    QDialog dialog(parent);
    Ui::AssigneeNameDlg form;
    form.setupUi(&dialog);
    form.name->SetText(name);
    form.name->selectAll();
    QObject::connect(form.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(form.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);

    if (RunModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return form.name->GetText();
}

// There is no undo, so an assignee who has tasks goes only when the user says so.
bool MayDelete(TDataBase& database, const AssigneeRecord& assignee, QWidget* owner)
{
    const size_t tasks = database.TasksLinkedTo(assignee.Id);
    if (tasks == 0)
        return true;
    const QString text = QString("%1 is the assignee of %2 %3, which will have no assignee afterwards.  Delete %1?")
                             .arg(QString("\"%1\"").arg(FromCalendarText(assignee.Name)))
                             .arg(tasks)
                             .arg(tasks == 1 ? "task" : "tasks");
    return ShowMessage(owner, {"Delete Assignee", text, BoxIcon::Question, BoxButtons::YesNoCancel}) == Answer::Yes;
}

} // namespace

TAssigneeDlg::TAssigneeDlg(TDataBase& database, QWidget* parent)
    : QDialog(parent)
    , Form(std::make_unique<Ui::AssigneeDlg>())
    , DataBase(database)
{
    Form->setupUi(this);
    connect(Form->editButton, &QPushButton::clicked, this, &TAssigneeDlg::CmEdit);
    connect(Form->deleteButton, &QPushButton::clicked, this, &TAssigneeDlg::CmDelete);
    connect(Form->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Form->helpButton, &QPushButton::clicked, this, [this] { ShowHelp(this, HelpTopic::Assignees); });
    FillList(NoRecord);
}

TAssigneeDlg::~TAssigneeDlg() = default;

void TAssigneeDlg::CmEdit()
{
    const std::optional<RecordId> id = Form->names->SelectedId();
    if (!id)
        return;
    const std::optional<AssigneeRecord> assignee = DataBase.ReadRecord<AssigneeRecord>(*id);
    if (!assignee)
        return;
    const std::optional<std::string> name = AskForName(assignee->Name, this);
    if (name && DataBase.UpdateRecord(AssigneeRecord{*id, *name}))
        FillList(*id);
}

void TAssigneeDlg::CmDelete()
{
    const std::optional<RecordId> id = Form->names->SelectedId();
    if (!id)
        return;
    const std::optional<AssigneeRecord> assignee = DataBase.ReadRecord<AssigneeRecord>(*id);
    if (!assignee || !MayDelete(DataBase, *assignee, this))
        return;
    // No other name is selected afterwards, or a double click on Delete would delete two.
    if (DataBase.DeleteRecord<AssigneeRecord>(*id))
        FillList(NoRecord);
}

void TAssigneeDlg::FillList(RecordId selected)
{
    std::vector<SortedListBox::Row> rows;
    for (const AssigneeRecord& assignee : DataBase.ReadAssignees())
        rows.push_back({FromCalendarText(assignee.Name), assignee.Id});
    Form->names->SetRows(std::move(rows));
    Form->names->Select(selected);
}
