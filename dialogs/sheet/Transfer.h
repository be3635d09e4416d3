#pragma once

#include <array>
#include <string>

class QAbstractButton;

// Moving one value between a control and the buffer behind its page. As each function works both ways, a page names
// each of its fields once.

enum class TransferDirection { ToControls, ToBuffer };

// Also makes a radio button the one at which Tab enters its group.
void TurnOn(QAbstractButton& button);

// A check box or a radio button. Every radio button of a group may end up off.
void Transfer(TransferDirection direction, QAbstractButton& button, bool& isOn);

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
void Transfer(TransferDirection direction, Field& field, std::string& text)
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
