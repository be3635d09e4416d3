#include "dialogs/sheet/PropertyPage.h"

#include "dialogs/sheet/PropertyDialog.h"

bool TPropertyPage::Apply()
{
    TransferData(TransferDirection::ToBuffer);
    return true;
}

bool TPropertyPage::ShowThisPage()
{
    return Sheet->SelectPage(Index);
}

QWidget* TPropertyPage::FirstTabStop() const
{
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        const bool isTabStop = (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled();
        if (isTabStop && isAncestorOf(widget) && widget->isVisibleTo(this))
            return widget;
    }
    return nullptr;
}
