/*
 * Runs the four pages of a calendar's settings on a copy of its preferences. The pages refer to
 * that copy; OK assigns it back and posts the message, and any other way of closing drops it
 * unseen.
 */
#include "dialogs/settings/ViewPrefsEditor.h"

#include "dialogs/settings/ViewColorsDlg.h"
#include "dialogs/settings/ViewFormatDlg.h"
#include "dialogs/settings/ViewLayoutDlg.h"
#include "dialogs/settings/ViewTitlesDlg.h"
#include "dialogs/sheet/SettingsSheet.h"
#include "views/core/UserMessage.h"

namespace {

class TViewPrefsEditor : public SettingsSheet {
public:
    TViewPrefsEditor(QWidget* parent, TViewPrefs& prefs)
        : SettingsSheet(parent, "Edit File Settings", HelpTopic::FileSettings, PDS_ONEPAGEWINDOW | PDS_CENTER)
    {
        AddPage("Format", std::make_unique<TViewFormatDlg>(prefs));
        AddPage("Layout", std::make_unique<TViewLayoutDlg>(prefs));
        AddPage("Colors", std::make_unique<TViewColorsDlg>(prefs));
        AddPage("Titles", std::make_unique<TViewTitlesDlg>(prefs));
    }
};

} // namespace

void EditFileSettings(TViewPrefs& prefs, MessageTarget& target, QWidget* parent)
{
    // A copy, because a page is applied as soon as it is left.
    TViewPrefs edited = prefs;
    // The sheet is a temporary that ends with this condition, so its pages are gone before the
    // copy they refer to.
    if (TViewPrefsEditor(parent, edited).Execute() == QDialog::Accepted) {
        prefs = edited;
        target.Post({.Id = WM_SETTINGS_CHANGED});
    }
}
