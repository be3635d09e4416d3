#pragma once

#include "dialogs/sheet/PropertyPage.h"
#include "resources/forms/ui_ViewColorsDlg.h"
#include "views/settings/ViewPrefs.h"

// The "Colors" page of the file settings. Its sample holds the colours while they are being edited.
class TViewColorsDlg : public TPropertyPage {
public:
    explicit TViewColorsDlg(TViewPrefs& prefs);

    void TransferData(TransferDirection direction) override;

private:
    void ChooseRole(ColorRole role);
    void ChooseScheme(int scheme);
    void TakePickedColor();

    Ui::ViewColorsDlg Form;
    TViewPrefs& Prefs;
    const TColorSet ColorSet; // Its scheme 0 stays what the calendar had when the sheet opened.
    ColorRole Role = ColorRole::Background;
};
