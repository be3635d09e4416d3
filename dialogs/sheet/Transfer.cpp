#include "dialogs/sheet/Transfer.h"

#include <QRadioButton>

namespace {

// Qt does not let go of the one button of a group that is on.
void TurnOff(QAbstractButton& button)
{
    const bool isExclusive = button.autoExclusive();
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(isExclusive);
}

} // namespace

void TurnOn(QAbstractButton& button)
{
    button.setChecked(true);
    if (!button.autoExclusive())
        return;
    // Qt goes by which of them had the focus last, and from a button that is off the arrow keys choose nothing.
    for (QRadioButton* other : button.parent()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        other->setFocusPolicy(other == &button ? Qt::StrongFocus : Qt::ClickFocus);
}

void Transfer(TransferDirection direction, QAbstractButton& button, bool& isOn)
{
    if (direction == TransferDirection::ToBuffer)
        isOn = button.isChecked();
    else if (isOn)
        TurnOn(button);
    else
        TurnOff(button);
}
