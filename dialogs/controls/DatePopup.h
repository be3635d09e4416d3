#pragma once

#include "dialogs/controls/MonthFace.h"
#include "views/core/UserMessage.h"

// The calendar under the tool bar's start and end date buttons. Make it with `new` and show it. However it is closed,
// it sends the highlighted day as WM_DATE_SELECTED and deletes itself; destroyed with its parent, it sends nothing.
class TDatePopup : public MonthFace {
    Q_OBJECT

public:
    // It opens on `day`, or on today for NoDate, with its top left corner just below `screenAnchor`.
    TDatePopup(QWidget* parent, MessageTarget& target, Command command, DayNumber day, QPoint screenAnchor);

protected:
    void Finish() override;
    void hideEvent(QHideEvent* event) override;

private:
    MessageTarget& Target;
    Command Source;
    bool HasReported = false;
};
