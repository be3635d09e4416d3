#pragma once

#include "dialogs/sheet/PropertyPage.h"
#include "resources/forms/ui_PageSizeDlg.h"
#include "store/settings/SysPrefs.h"

// The "Page Size" page of the program settings: the four margins of a printed page.
class TPageSizeDlg : public TPropertyPage {
public:
    explicit TPageSizeDlg(TSysPrefs& prefs);

    void TransferData(TransferDirection direction) override;

private:
    Ui::PageSizeDlg Form;
    TSysPrefs& Prefs;
};
