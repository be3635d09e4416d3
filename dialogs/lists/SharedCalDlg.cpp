/*
 * Opens and closes shared calendar files from a modal dialog. The buttons call straight into the
 * TSharedCalendar passed in, and FillList then reads its shared files anew, so the list box holds
 * names and ids and never a file itself. Filling the list ends in EnableButtons, which also runs
 * on RowSelected, so the buttons follow both the open files and the selection.
 */
#include "dialogs/lists/SharedCalDlg.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextConversion.h"
#include "resources/forms/ui_SharedCalDlg.h"
#include "views/sharing/SharedCalendar.h"

TSharedCalDlg::TSharedCalDlg(TSharedCalendar& calendars, QWidget* parent)
    : QDialog(parent)
    , Form(std::make_unique<Ui::SharedCalDlg>())
    , Calendars(calendars)
{
    Form->setupUi(this);
    connect(Form->openButton, &QPushButton::clicked, this, &TSharedCalDlg::CmOpen);
    connect(Form->closeButton, &QPushButton::clicked, this, &TSharedCalDlg::CmClose);
    connect(Form->closeAllButton, &QPushButton::clicked, this, &TSharedCalDlg::CmCloseAll);
    connect(Form->doneButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Form->helpButton, &QPushButton::clicked, this, [this] { ShowHelp(this, HelpTopic::SharedCalendars); });
    connect(Form->files, &SortedListBox::RowSelected, this, &TSharedCalDlg::EnableButtons);
    FillList();
}

TSharedCalDlg::~TSharedCalDlg() = default;

void TSharedCalDlg::CmOpen()
{
    const std::optional<Path> path =
        AskForFile(this, {.Title = "Open Shared", .TypeName = "Calendar Files", .Extension = "DLM"});
    // No path, or a false result from OpenSharedFile, leaves the list and its selection as they
    // were.
    if (path && Calendars.OpenSharedFile(*path))
        FillList();
}

void TSharedCalDlg::CmClose()
{
    if (const std::optional<FileId> file = Form->files->SelectedId()) {
        Calendars.CloseFile(*file);
        FillList();
    }
}

void TSharedCalDlg::CmCloseAll()
{
    Calendars.CloseAll();
    FillList();
}

void TSharedCalDlg::FillList()
{
    std::vector<SortedListBox::Row> rows;
    for (const TFileNode* file : Calendars.SharedFiles())
        rows.push_back({FromPath(file->FileName.filename()), file->FileId});
    Form->files->SetRows(std::move(rows));
    // SetRows leaves no row selected and RowSelected is emitted only for a selected one, so
    // without this call Close would stay enabled after its file had gone.
    EnableButtons();
}

// Close closes the selected file, so it waits for one.
void TSharedCalDlg::EnableButtons()
{
    Form->closeButton->setEnabled(Form->files->SelectedId().has_value());
    Form->closeAllButton->setEnabled(!Calendars.SharedFiles().empty());
}

void EditSharedFiles(TSharedCalendar& calendars, QWidget* parent)
{
    TSharedCalDlg dialog(calendars, parent);
    RunModal(dialog);
}
