/*
 * Places the dialog whenever the program shows it, but not when the desktop restores it.
 */
#include "setup/windows/CtrDlg.h"

#include "platform/ui/Placement.h"

#include <QShowEvent>

void TCtrDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        PlaceAsShown(*this, Placement::OverParent);
    QDialog::showEvent(event);
}
