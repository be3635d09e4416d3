/*
 * Lets the user pick a recurrence method and edit its settings. The constructor ties each radio
 * button to a MethodChoice value and to the group of controls that appears when the button goes
 * on. TransferData moves the fields of all the groups, not just the chosen one, so settings of the
 * other methods pass through as well.
 */
#include "dialogs/tasks/pages/FreqDialog.h"

#include "dialogs/tasks/pages/DateTransfer.h"

namespace {

constexpr size_t IntervalDigits = 3;
constexpr size_t DayDigits = 2;

} // namespace

TFreqDialog::TFreqDialog(RecurrenceBuffer& buffer)
    : Buffer(buffer)
{
    Form.setupUi(this);
    Form.interval->SetLimit(IntervalDigits);
    Form.day->SetLimit(DayDigits);

    AddMethod(MethodChoice::NonRecurring, Form.nonRecurring, Form.nonRecurringGroup);
    AddMethod(MethodChoice::DaysOfWeek, Form.daysOfWeek, Form.daysOfWeekGroup);
    AddMethod(MethodChoice::FixedInterval, Form.fixedInterval, Form.fixedIntervalGroup);
    AddMethod(MethodChoice::DayOfMonth, Form.dayOfMonth, Form.dayOfMonthGroup);
}

void TFreqDialog::AddMethod(MethodChoice method, QRadioButton* button, QWidget* group)
{
    // The enum value serves as the button's id, which lets TransferMethod turn checkedId() into a
    // method and a method back into its button.
    Methods.addButton(button, static_cast<int>(method));
    // The signal comes for the button that goes off as well, so only the one that goes on may
    // switch the group. It also follows changes made by code, so loading a buffer shows the right
    // group.
    connect(button, &QRadioButton::toggled, this, [this, group](bool isOn) {
        if (isOn)
            Form.groups->setCurrentWidget(group);
    });
}

void TFreqDialog::TransferData(TransferDirection direction)
{
    TransferMethod(direction);
    Transfer(direction, *Form.recurrenceEnd, Buffer.EndDate);

    // In this and the lists below, the position decides which flag a button gets: lastWeek is
    // Weeks[4], sunday is Weekdays[6] and dec is Months[11]. Reordering a list would change the
    // meaning of the buffer.
    TransferEach(direction, {Form.firstWeek, Form.secondWeek, Form.thirdWeek, Form.fourthWeek, Form.lastWeek},
                 Buffer.Weeks);
    TransferEach(direction,
                 {Form.monday, Form.tuesday, Form.wednesday, Form.thursday, Form.friday, Form.saturday, Form.sunday},
                 Buffer.Weekdays);

    Transfer(direction, *Form.interval, Buffer.Interval);
    TransferEach(direction, {Form.inDays, Form.inWeeks, Form.inMonths}, Buffer.Units);

    Transfer(direction, *Form.day, Buffer.Day);
    TransferEach(direction,
                 {Form.jan, Form.feb, Form.mar, Form.apr, Form.may, Form.jun, Form.jul, Form.aug, Form.sep, Form.oct,
                  Form.nov, Form.dec},
                 Buffer.Months);
}

void TFreqDialog::TransferMethod(TransferDirection direction)
{
    if (direction == TransferDirection::ToBuffer)
        Buffer.Method = static_cast<MethodChoice>(Methods.checkedId());
    else
        TurnOn(*Methods.button(static_cast<int>(Buffer.Method)));
}
