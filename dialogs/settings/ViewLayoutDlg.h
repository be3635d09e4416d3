#pragma once

#include "dialogs/sheet/PropertyPage.h"
#include "resources/forms/ui_ViewLayoutDlg.h"
#include "views/settings/ViewPrefs.h"

// The "Layout" page of the file settings: the look of phases, word wrap and the font.
class TViewLayoutDlg : public TPropertyPage {
public:
    explicit TViewLayoutDlg(TViewPrefs& prefs);

    void TransferData(TransferDirection direction) override;

private:
    Ui::ViewLayoutDlg Form;
    TViewPrefs& Prefs;
};
