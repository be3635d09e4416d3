#include "dialogs/sheet/Transfer.h"

#include <QAbstractButton>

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

void Transfer(TransferDirection direction, QAbstractButton& button, bool& isOn)
{
    if (direction == TransferDirection::ToBuffer)
        isOn = button.isChecked();
    else if (isOn)
        button.setChecked(true);
    else
        TurnOff(button);
}
