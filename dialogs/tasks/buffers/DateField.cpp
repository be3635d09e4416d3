/*
 * Turns the text of a date field into a day and back, preferring the day put into the field to the
 * parsed text while the two still agree.
 */
#include "dialogs/tasks/buffers/DateField.h"

#include "dialogs/tasks/buffers/Checks.h"

DateField::DateField(DayNumber day)
    : Given(day)
{
    if (day != NoDate)
        Text = TJulianDate(day).FormatDigits();
}

DateField::DateField(std::string text, DayNumber day)
    : Text(std::move(text))
    , Given(day)
{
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
    if (IsAsGiven())
        return TextId::None;
    // A year that is left blank or half typed would be read as one of 2000 to 2009.
    const bool hasWholeYear = !Text.ends_with(' ');
    return FirstError({TJulianDate().Parse(Text), Require(hasWholeYear, TextId::BadYear)});
}

DayNumber DateField::Value() const
{
    // A given day in 1940 ends in "40"; parsing that would have to guess the century, so the day
    // itself is returned.
    if (IsAsGiven())
        return Given;
    TJulianDate date;
    return date.Parse(Text) == TextId::None ? date.Julian() : NoDate;
}
