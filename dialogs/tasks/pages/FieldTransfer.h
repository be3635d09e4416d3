#pragma once

#include "dialogs/sheet/Transfer.h"

#include <array>

// Transfer for the controls of the task pages.

// Any control, by the pair of functions that read and set its value.
template<class Control, class Getter, class Setter, class Value>
void Transfer(TransferDirection direction, Control& control, Getter get, Setter set, Value& value)
{
    if (direction == TransferDirection::ToBuffer)
        value = (control.*get)();
    else
        (control.*set)(value);
}

// A field that holds calendar text or a date's digits.
template<class Field>
void TransferText(TransferDirection direction, Field& field, std::string& text)
{
    Transfer(direction, field, &Field::GetText, &Field::SetText, text);
}

// A row of check boxes or radio buttons.
template<size_t Count>
void TransferEach(TransferDirection direction, const std::array<QAbstractButton*, Count>& buttons,
                  std::array<bool, Count>& flags)
{
    for (size_t index = 0; index < Count; ++index)
        Transfer(direction, *buttons[index], flags[index]);
}
