/*
 * Joins the properties of an action to the shared page: the constructor adds the goal date and the
 * form, and TransferData moves the shared fields, then the priorities and the status.
 */
#include "dialogs/tasks/pages/ActionDlg.h"

TActionDlg::TActionDlg(ActionEntryBuffer& buffer)
    : EntryPage(buffer, "Action Info", "Start")
    , Buffer(buffer)
{
    AddEndDate("Goal");
    Properties.setupUi(AddProperties());
    AddTabStops({Properties.priorityA, Properties.priorityB, Properties.priorityC, Properties.status});
}

void TActionDlg::TransferData(TransferDirection direction)
{
    EntryPage::TransferData(direction);
    // Buttons and flags pair by position, so priorityA must stay first to match Priorities[0].
    TransferEach(direction, {Properties.priorityA, Properties.priorityB, Properties.priorityC}, Buffer.Priorities);
    Transfer(direction, *Properties.status, &TStatusCombo::GetFlags, &TStatusCombo::SetFlags, Buffer.Status);
}
