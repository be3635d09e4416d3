/*
 * Adds alarm, key event, color and a start and end time to the shared page. Two forms are set up
 * inside the shared one, and TransferData moves the shared fields first, then those of both forms.
 */
#include "dialogs/tasks/pages/EventDlg.h"

namespace {

constexpr size_t TimeLength = 5; // HH:MM

// A time is the typed text plus a separate PM flag, so both must move together; the text is passed
// on as typed, without a check here.
void TransferTime(TransferDirection direction, CalendarLineEdit& field, TAmPmBox& box, TimeField& time)
{
    Transfer(direction, field, time.Text);
    Transfer(direction, box, &TAmPmBox::IsPm, &TAmPmBox::SetPm, time.IsPm);
}

} // namespace

TEventDlg::TEventDlg(TaskEntryBuffer& buffer)
    : EntryPage(buffer, "Event Info", "Date")
    , Buffer(buffer)
{
    AddPriorNotice(buffer.PriorNotice);
    Properties.setupUi(AddProperties());

    // The base constructor hid this area, so it has to be shown again once its form is in place.
    Times.setupUi(Form.times);
    Times.startTime->SetLimit(TimeLength);
    Times.endTime->SetLimit(TimeLength);
    Form.times->show();

    AddTabStops({Properties.alarm, Properties.keyEvent, Properties.color, Times.startTime, Times.startPm, Times.endTime,
                 Times.endPm});
}

void TEventDlg::TransferData(TransferDirection direction)
{
    EntryPage::TransferData(direction);
    Transfer(direction, *Properties.alarm, Buffer.Alarm);
    Transfer(direction, *Properties.keyEvent, Buffer.KeyEvent);
    // The buffer has one field for color and type: here it holds a color index, on the anniversary
    // page a type.
    Transfer(direction, *Properties.color, &TColorControl::GetIndex, &TColorControl::SetIndex, Buffer.ColorOrType);
    TransferTime(direction, *Times.startTime, *Times.startPm, Buffer.StartTime);
    TransferTime(direction, *Times.endTime, *Times.endPm, Buffer.EndTime);
}
