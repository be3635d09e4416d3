/*
 * Moves the four print margins between their edit fields and the program settings, in the
 * direction the caller gives, with one length limit set on all four fields beforehand.
 */
#include "dialogs/settings/PageSizeDlg.h"

TPageSizeDlg::TPageSizeDlg(TSysPrefs& prefs)
    : Prefs(prefs)
{
    Form.setupUi(this);
    for (CalendarLineEdit* margin : {Form.topMargin, Form.leftMargin, Form.bottomMargin, Form.rightMargin})
        margin->SetLimit(TSysPrefs::MaxMarginLength);
}

void TPageSizeDlg::TransferData(TransferDirection direction)
{
    Transfer(direction, *Form.topMargin, Prefs.TopMargin);
    Transfer(direction, *Form.leftMargin, Prefs.LeftMargin);
    Transfer(direction, *Form.bottomMargin, Prefs.BottomMargin);
    Transfer(direction, *Form.rightMargin, Prefs.RightMargin);
}
