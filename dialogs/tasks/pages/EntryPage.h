#pragma once

#include "dialogs/sheet/PropertyPage.h"
#include "dialogs/tasks/buffers/EntryBuffer.h"
#include "resources/forms/ui_EntryPage.h"

#include <vector>

// The first page of every task editor, with the fields that all kinds share. A derived page asks for those that only
// some kinds have, and brings its own as the form of the "Properties" group.
class EntryPage : public TPropertyPage {
public:
    QString Title() const { return Form.infoGroup->title(); }
    void ListAssignees(const std::vector<AssigneeRecord>& assignees);

    void TransferData(TransferDirection direction) override;

protected:
    EntryPage(EntryBuffer& buffer, const QString& title, const QString& dateLabel);

    void AddEndDate(const QString& label);
    void AddPriorNotice(std::string& days);
    // Shows the group, and returns the widget to set its form up on.
    QWidget* AddProperties();
    // Puts a derived page's controls between the dates and the assignee.
    void AddTabStops(std::initializer_list<QWidget*> controls);

    Ui::EntryPage Form;

private:
    EntryBuffer& Shared;
    std::string* PriorNotice = nullptr;
};
