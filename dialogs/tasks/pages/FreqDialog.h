#pragma once

#include "dialogs/sheet/PropertyPage.h"
#include "dialogs/tasks/buffers/RecurrenceBuffer.h"
#include "resources/forms/ui_RecurrencePage.h"

#include <QButtonGroup>

// The recurrence page of events and deadlines. It shows the controls of the chosen method only.
class TFreqDialog : public TPropertyPage {
public:
    explicit TFreqDialog(RecurrenceBuffer& buffer);

    void TransferData(TransferDirection direction) override;

private:
    void AddMethod(MethodChoice method, QRadioButton* button, QWidget* group);
    void TransferMethod(TransferDirection direction);

    Ui::RecurrencePage Form;
    QButtonGroup Methods;
    RecurrenceBuffer& Buffer;
};
