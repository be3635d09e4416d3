/*
 * Adds only the prior notice to the shared fields, so the inherited TransferData moves everything
 * this page has.
 */
#pragma once

#include "dialogs/tasks/buffers/TaskEntryBuffer.h"
#include "dialogs/tasks/pages/EntryPage.h"

// The first page of a deadline.
class TDeadlineDlg : public EntryPage {
public:
    explicit TDeadlineDlg(TaskEntryBuffer& buffer)
        : EntryPage(buffer, "Deadline Info", "Due Date")
    {
        AddPriorNotice(buffer.PriorNotice);
    }
};
