#pragma once

#include "dialogs/sheet/PropertyPage.h"
#include "resources/forms/ui_SysPrefsDlg.h"
#include "store/settings/SysPrefs.h"

// The "Program Settings" page: the switches, and how long before an event its alarm comes.
class TSysPrefsDlg : public TPropertyPage {
public:
    explicit TSysPrefsDlg(TSysPrefs& prefs);

    void TransferData(TransferDirection direction) override;

private:
    Ui::SysPrefsDlg Form;
    TSysPrefs& Prefs;
};
