#pragma once

#include "store/time/JulianDate.h"

// What a date field holds. Two digits cannot tell 1940 from 2040, so as long as the text is that of the date which was
// put into the field, it stands for that very date.
class DateField {
public:
    DateField() = default;
    // Blank for NoDate.
    explicit DateField(DayNumber day);
    // The text of a field that was given `day`, or picked it.
    DateField(std::string text, DayNumber day);

    bool IsBlank() const;
    TextId Validate() const;
    // NoDate when the text is not a date.
    DayNumber Value() const;
    DayNumber GivenDay() const { return Given; }

    bool operator==(const DateField&) const = default;

    std::string Text = "      "; // MMDDYY

private:
    bool IsAsGiven() const;

    DayNumber Given = NoDate;
};
