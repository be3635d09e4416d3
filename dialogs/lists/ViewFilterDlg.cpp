/*
 * Edits which kinds of task and which nodes of the calendar tree are shown. The two halves commit
 * differently: the check boxes hold their values until OK copies them into the preferences, while
 * the outline changes the nodes at once. Cancel therefore puts the nodes back from the snapshot
 * taken before the outline got the tree.
 */
#include "dialogs/lists/ViewFilterDlg.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Modal.h"
#include "resources/forms/ui_ViewFilterDlg.h"
#include "views/core/UserMessage.h"
#include "views/settings/ViewPrefs.h"
#include "views/sharing/SharedCalendar.h"

TViewFilterDlg::TViewFilterDlg(TViewPrefs& prefs, TSharedCalendar& calendars, QWidget* parent)
    : QDialog(parent)
    , Form(std::make_unique<Ui::ViewFilterDlg>())
    , ShownAtStart(calendars.Root)
{
    Form->setupUi(this);
    BindType(*Form->events, prefs.ShowEvents);
    BindType(*Form->phases, prefs.ShowPhases);
    BindType(*Form->deadlines, prefs.ShowDeadlines);
    BindType(*Form->anniversaries, prefs.ShowAnniversaries);
    BindType(*Form->actions, prefs.ShowActions);
    Form->outline->SetTree(calendars);

    connect(Form->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Form->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Form->helpButton, &QPushButton::clicked, this, [this] { ShowHelp(this, HelpTopic::Filter); });
}

TViewFilterDlg::~TViewFilterDlg() = default;

void TViewFilterDlg::reject()
{
    // Qt also calls reject for Escape and for the window's close button, so these undo the outline
    // just as Cancel does.
    ShownAtStart.Restore();
    QDialog::reject();
}

void TViewFilterDlg::BindType(QCheckBox& box, bool& isShown)
{
    box.setChecked(isShown);
    // The flag is captured by reference, so the preferences must outlive the dialog.
    connect(this, &QDialog::accepted, &box, [&box, &isShown] { isShown = box.isChecked(); });
}

void EditFilter(TViewPrefs& prefs, TSharedCalendar& calendars, MessageTarget& frame, QWidget* parent)
{
    TViewFilterDlg dialog(prefs, calendars, parent);
    if (RunModal(dialog) == QDialog::Accepted)
        frame.Post({.Id = WM_SETTINGS_CHANGED});
}
