#include "dialogs/lists/SearchDlg.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextConversion.h"
#include "resources/forms/ui_SearchDlg.h"
#include "store/schedule/TaskSearch.h"
#include "views/core/ViewHost.h"

namespace {

std::vector<SortedListBox::Row> ResultRows(const TaskIndexes& tasks, const std::vector<TaskKey>& hits)
{
    std::vector<SortedListBox::Row> rows;
    rows.reserve(hits.size());
    for (const TaskKey hit : hits) {
        QString text = FromCalendarText(tasks.Find(hit)->Description);
        if (hit.File != OwnFile)
            text += " [Shared]";
        rows.push_back({std::move(text), static_cast<int>(rows.size())});
    }
    return rows;
}

} // namespace

TSearchDlg::TSearchDlg(ViewHost& host, QWidget* parent)
    : QDialog(parent)
    , Form(std::make_unique<Ui::SearchDlg>())
    , Host(host)
{
    Form->setupUi(this);
    connect(Form->searchButton, &QPushButton::clicked, this, &TSearchDlg::CmSearch);
    connect(Form->gotoButton, &QPushButton::clicked, this, &TSearchDlg::CmGoto);
    connect(Form->editButton, &QPushButton::clicked, this, &TSearchDlg::CmEdit);
    connect(Form->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Form->helpButton, &QPushButton::clicked, this, [this] { ShowHelp(this, HelpTopic::Search); });
    connect(Form->results, &SortedListBox::RowSelected, this, &TSearchDlg::EvResultSelChange);
}

TSearchDlg::~TSearchDlg() = default;

void TSearchDlg::CmSearch()
{
    const SearchFields fields = {.Description = Form->description->isChecked(),
                                 .Assignee = Form->assignment->isChecked(),
                                 .Notes = Form->notes->isChecked()};
    Hits = SearchTasks(Host.Tasks(), Form->searchText->GetText(), fields);
    Form->results->SetRows(ResultRows(Host.Tasks(), Hits));
    Form->gotoButton->setEnabled(false);
    Form->editButton->setEnabled(false);
}

const TVitalTaskInfo* TSearchDlg::TaskToEdit() const
{
    return WantsEditor ? SelectedTask() : nullptr;
}

void TSearchDlg::CmGoto()
{
    if (const TVitalTaskInfo* task = SelectedTask()) {
        Host.Send({.Id = WM_DATE_SELECTED, .Source = Command::SelectStartDate, .Date = task->StartDate});
        reject();
    }
}

void TSearchDlg::CmEdit()
{
    const TVitalTaskInfo* task = SelectedTask();
    WantsEditor = task && task->Source == OwnFile;
    if (WantsEditor)
        reject();
}

void TSearchDlg::EvResultSelChange(int hit)
{
    Form->gotoButton->setEnabled(true);
    if (Hits[hit].File == OwnFile)
        Form->editButton->setEnabled(true);
}

const TVitalTaskInfo* TSearchDlg::SelectedTask() const
{
    const std::optional<int> hit = Form->results->SelectedId();
    return hit ? Host.Tasks().Find(Hits[*hit]) : nullptr;
}

void SearchForTask(ViewHost& host, QWidget* parent)
{
    TSearchDlg dialog(host, parent);
    RunModal(dialog);
    if (const TVitalTaskInfo* task = dialog.TaskToEdit())
        host.EditStoredTask(task->Kind, task->Id);
}
