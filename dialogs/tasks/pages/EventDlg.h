/*
 * Declares a page that fills both the properties group and the times area of the shared form, from
 * a buffer that must outlive it.
 */
#pragma once

#include "dialogs/tasks/buffers/TaskEntryBuffer.h"
#include "dialogs/tasks/pages/EntryPage.h"
#include "resources/forms/ui_EventProperties.h"
#include "resources/forms/ui_EventTimes.h"

// The first page of an event.
class TEventDlg : public EntryPage {
public:
    explicit TEventDlg(TaskEntryBuffer& buffer);

    void TransferData(TransferDirection direction) override;

private:
    Ui::EventProperties Properties;
    Ui::EventTimes Times;
    TaskEntryBuffer& Buffer;
};
