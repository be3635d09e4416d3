#pragma once

#include "dialogs/tasks/buffers/TaskEntryBuffer.h"
#include "dialogs/tasks/pages/EntryPage.h"
#include "resources/forms/ui_AnniversaryProperties.h"

// The page of an anniversary. "Occurs every:" offers the two readings of the date as it is typed.
class TAnnivDlg : public EntryPage {
public:
    explicit TAnnivDlg(TaskEntryBuffer& buffer);

    void TransferData(TransferDirection direction) override;

private:
    void FillOccursList();

    Ui::AnniversaryProperties Properties;
    TaskEntryBuffer& Buffer;
};
