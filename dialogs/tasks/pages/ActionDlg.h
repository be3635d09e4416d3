/*
 * Declares the page that edits an ActionEntryBuffer, which it holds by reference and which must
 * therefore outlive it.
 */
#pragma once

#include "dialogs/tasks/buffers/ActionEntryBuffer.h"
#include "dialogs/tasks/pages/EntryPage.h"
#include "resources/forms/ui_ActionProperties.h"

// The page of an action item.
class TActionDlg : public EntryPage {
public:
    explicit TActionDlg(ActionEntryBuffer& buffer);

    void TransferData(TransferDirection direction) override;

private:
    Ui::ActionProperties Properties;
    ActionEntryBuffer& Buffer;
};
