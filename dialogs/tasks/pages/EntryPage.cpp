/*
 * Sets up the form that the task pages share and moves its fields to and from their buffers. The
 * constructor hides the optional fields, and derived constructors bring back the ones they need
 * through the Add methods. Derived TransferData methods call the one here before they move their
 * own controls.
 */
#include "dialogs/tasks/pages/EntryPage.h"

#include "dialogs/tasks/pages/DateTransfer.h"

namespace {

constexpr size_t PriorNoticeDigits = 3;

// Gives the field the label's text as its accessible name too, so a screen reader announces the
// wording that this page shows.
void Name(QLabel& label, QWidget& field, const QString& text)
{
    label.setText(text);
    field.setAccessibleName(text);
}

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

} // namespace

EntryPage::EntryPage(EntryBuffer& buffer, const QString& title, const QString& dateLabel)
    : Shared(buffer)
{
    Form.setupUi(this);
    Form.infoGroup->setTitle(title);
    Name(*Form.dateLabel, *Form.date, dateLabel);
    Form.priorNotice->SetLimit(PriorNoticeDigits);
    SetVisible({Form.endDateLabel, Form.endDate, Form.priorNoticeLabel, Form.priorNotice, Form.daysLabel,
                Form.propertiesGroup, Form.times},
               false);
}

void EntryPage::AddEndDate(const QString& label)
{
    Name(*Form.endDateLabel, *Form.endDate, label);
    SetVisible({Form.endDateLabel, Form.endDate}, true);
}

void EntryPage::AddPriorNotice(std::string& days)
{
    // Also tells TransferData that the field is in use. The string is not copied, so it must
    // outlive the page.
    PriorNotice = &days;
    SetVisible({Form.priorNoticeLabel, Form.priorNotice, Form.daysLabel}, true);
}

QWidget* EntryPage::AddProperties()
{
    Form.propertiesGroup->show();
    return Form.properties;
}

void EntryPage::AddTabStops(std::initializer_list<QWidget*> controls)
{
    // Links each control to the one before it: for {a, b} the calls are (priorNotice, a) and (a,
    // b), as std::exchange returns the old value while storing the new one.
    QWidget* previous = Form.priorNotice;
    for (QWidget* control : controls)
        setTabOrder(std::exchange(previous, control), control);
}

void EntryPage::ListAssignees(const std::vector<AssigneeRecord>& assignees)
{
    Form.assignee->Fill(assignees);
}

void EntryPage::TransferData(TransferDirection direction)
{
    Transfer(direction, *Form.description, Shared.Description);
    Transfer(direction, *Form.date, Shared.Date);
    // Moved even on pages that keep the end date hidden, unlike the prior notice, which may have
    // no string to go to.
    Transfer(direction, *Form.endDate, Shared.EndDate);
    if (PriorNotice)
        Transfer(direction, *Form.priorNotice, *PriorNotice);
    Transfer(direction, *Form.assignee, Shared.Assignee);
    Transfer(direction, *Form.notes, Shared.Notes);
}
