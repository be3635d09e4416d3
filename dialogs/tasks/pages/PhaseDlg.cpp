/*
 * Gives a phase an end date, a prior notice and a color; the color index travels in the buffer's
 * ColorOrType, after the base class has moved the shared fields.
 */
#include "dialogs/tasks/pages/PhaseDlg.h"

TPhaseDlg::TPhaseDlg(TaskEntryBuffer& buffer)
    : EntryPage(buffer, "Phase Info", "Start Date")
    , Buffer(buffer)
{
    AddEndDate("End Date");
    AddPriorNotice(buffer.PriorNotice);
    Properties.setupUi(AddProperties());
    AddTabStops({Properties.color});
}

void TPhaseDlg::TransferData(TransferDirection direction)
{
    EntryPage::TransferData(direction);
    Transfer(direction, *Properties.color, &TColorControl::GetIndex, &TColorControl::SetIndex, Buffer.ColorOrType);
}
