/*
 * Fills the list in the order of AnniversaryTypes, so that the index of a row is itself the type
 * number that GetType returns.
 */
#include "dialogs/controls/AnnivTypeCombo.h"

#include "platform/ui/TextConversion.h"
#include "store/engine/Records.h"

TAnnivTypeCombo::TAnnivTypeCombo(QWidget* parent)
    : QComboBox(parent)
{
    for (const std::string_view type : AnniversaryTypes)
        addItem(FromCalendarText(type));
}

int TAnnivTypeCombo::GetType() const
{
    return std::max(currentIndex(), 0);
}

void TAnnivTypeCombo::SetType(int type)
{
    setCurrentIndex(type);
}
