/*
 * Declares the page that edits a phase in a TaskEntryBuffer, held by reference, so the buffer must
 * outlive the page.
 */
#pragma once

#include "dialogs/tasks/buffers/TaskEntryBuffer.h"
#include "dialogs/tasks/pages/EntryPage.h"
#include "resources/forms/ui_PhaseProperties.h"

// The page of a phase.
class TPhaseDlg : public EntryPage {
public:
    explicit TPhaseDlg(TaskEntryBuffer& buffer);

    void TransferData(TransferDirection direction) override;

private:
    Ui::PhaseProperties Properties;
    TaskEntryBuffer& Buffer;
};
