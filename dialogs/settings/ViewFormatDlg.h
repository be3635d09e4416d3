#pragma once

#include "dialogs/sheet/PropertyPage.h"
#include "resources/forms/ui_ViewFormatDlg.h"
#include "views/settings/ViewPrefs.h"

// The "Format" page of the file settings: what the views include, and how they arrange it.
class TViewFormatDlg : public TPropertyPage {
public:
    explicit TViewFormatDlg(TViewPrefs& prefs);

    void TransferData(TransferDirection direction) override;

private:
    Ui::ViewFormatDlg Form;
    TViewPrefs& Prefs;
};
