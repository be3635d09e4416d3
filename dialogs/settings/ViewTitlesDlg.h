#pragma once

#include "dialogs/sheet/PropertyPage.h"
#include "resources/forms/ui_ViewTitlesDlg.h"
#include "views/settings/ViewPrefs.h"

// The "Titles" page of the file settings: the title and subtitle templates, one view at a time.
class TViewTitlesDlg : public TPropertyPage {
public:
    explicit TViewTitlesDlg(TViewPrefs& prefs);

    void TransferData(TransferDirection direction) override;

private:
    void ChooseView(TitleSet view);
    void TransferTitles(TransferDirection direction);

    Ui::ViewTitlesDlg Form;
    TViewPrefs& Prefs;
    TitleSet View = TitleSet::Monthly;
};
