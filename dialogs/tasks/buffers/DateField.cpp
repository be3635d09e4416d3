#include "dialogs/tasks/buffers/DateField.h"

#include "platform/os/Strings.h"

DateField::DateField(DayNumber day)
    : Given(day)
{
    if (day != NoDate)
        Text = TJulianDate(day).FormatDigits();
}

bool DateField::IsBlank() const
{
    return Trimmed(Text).empty();
}

bool DateField::IsAsGiven() const
{
    return Given != NoDate && Text == TJulianDate(Given).FormatDigits();
}

TextId DateField::Validate() const
{
    return IsAsGiven() ? TextId::None : TJulianDate().Parse(Text);
}

DayNumber DateField::Value() const
{
    if (IsAsGiven())
        return Given;
    TJulianDate date;
    return date.Parse(Text) == TextId::None ? date.Julian() : NoDate;
}
