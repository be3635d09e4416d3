#pragma once

#include "dialogs/controls/DateControl.h"
#include "dialogs/sheet/Transfer.h"
#include "dialogs/tasks/buffers/DateField.h"

// A date field and what it holds, with the day that its text stands for.
inline void Transfer(TransferDirection direction, TDateControl& control, DateField& date)
{
    if (direction == TransferDirection::ToBuffer)
        date = DateField(control.GetText(), control.GivenDay());
    else
        control.SetText(date.Text, date.GivenDay());
}

// What the field holds now.
inline DateField ValueOf(const TDateControl& control)
{
    return {control.GetText(), control.GivenDay()};
}
