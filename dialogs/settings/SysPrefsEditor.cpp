/*
 * Runs a sheet of two pages over the program settings. Both pages refer to the caller's own
 * TSysPrefs rather than to a copy, and the message is posted once Execute has returned, without a
 * look at its result.
 */
#include "dialogs/settings/SysPrefsEditor.h"

#include "dialogs/settings/PageSizeDlg.h"
#include "dialogs/settings/SysPrefsDlg.h"
#include "dialogs/sheet/SettingsSheet.h"
#include "views/core/UserMessage.h"

namespace {

class TSysPrefsEditor : public SettingsSheet {
public:
    TSysPrefsEditor(QWidget* parent, TSysPrefs& prefs)
        : SettingsSheet(parent, "Dayloom Program Settings", HelpTopic::ProgramSettings, PDS_CENTER)
    {
        AddPage("Program Settings", std::make_unique<TSysPrefsDlg>(prefs));
        AddPage("Page Size", std::make_unique<TPageSizeDlg>(prefs));
    }
};

} // namespace

void EditProgramSettings(TSysPrefs& prefs, MessageTarget& target, QWidget* parent)
{
    TSysPrefsEditor(parent, prefs).Execute();
    target.Post({.Id = WM_SETTINGS_CHANGED});
}
