/*
 * Fills the form from the script and, on OK, runs the whole installation inside the click handler.
 * The dialog therefore stays open until Install returns, and Result_ keeps the finer outcome that
 * accepted or rejected cannot tell.
 */
#include "setup/windows/MainDialog.h"

#include "platform/ui/Pictures.h"
#include "platform/ui/TextConversion.h"
#include "platform/ui/TextEntry.h"
#include "resources/forms/ui_SetupDialog.h"
#include "setup/menu/ApplicationMenu.h"
#include "setup/steps/Install.h"
#include "setup/steps/SetupScript.h"
#include "setup/windows/StatDlg.h"

namespace {

constexpr QSize IconSize(48, 48);

} // namespace

// The script is held by reference and must outlive the dialog.
MainDialog::MainDialog(const SetupScript& script, QWidget* parent)
    : TCtrDlg(parent)
    , Script(script)
{
    // The form only points to widgets that the dialog owns, so it can go when the constructor
    // ends.
    Ui::SetupDialog form;
    form.setupUi(this);
    setWindowTitle(QString::fromStdString(script.WindowTitle()));
    form.picture->setPixmap(LoadIcon(Picture::Setup).pixmap(IconSize, devicePixelRatio()));

    Directory = form.directory;
    Directory->setText(FromPath(script.DefaultPath()));
    Directory->selectAll();
    Directory->installEventFilter(new ChordFilter(Directory));

    connect(form.okButton, &QPushButton::clicked, this, &MainDialog::CmOk);
    connect(form.cancelButton, &QPushButton::clicked, this, &MainDialog::reject);
}

void MainDialog::CmOk()
{
    TStatDlg progress(this);
    ApplicationMenu menu;
    Result_ = Install(Script, ToPath(Directory->text()), progress, menu);
    // A failure closes the dialog too. A missing menu entry still counts as accepted.
    done(Result_ == Installed::No ? Rejected : Accepted);
}
