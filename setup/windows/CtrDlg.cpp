#include "setup/windows/CtrDlg.h"

#include "platform/ui/Placement.h"

void TCtrDlg::setVisible(bool visible)
{
    if (visible && !isVisible())
        CenterOverParent(*this);
    QDialog::setVisible(visible);
}
