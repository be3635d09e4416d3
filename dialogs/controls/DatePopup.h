#pragma once

#include "dialogs/controls/MonthFace.h"
#include "views/core/UserMessage.h"

// The calendar under the tool bar's start and end date buttons. Make it with `new` and show it. Closed by a day, a key
// or the desktop, it sends the highlighted day as WM_DATE_SELECTED and deletes itself. A click beside it and its
// parent's end close it and send nothing: the click goes on to what it was aimed at, which the answer would move.
class TDatePopup : public MonthFace {
    Q_OBJECT

public:
    // It opens on `day`, or on today for NoDate, with its top left corner just below `screenAnchor`.
    TDatePopup(QWidget* parent, MessageTarget& target, Command command, DayNumber day, QPoint screenAnchor);

protected:
    void Finish() override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MessageTarget& Target;
    Command Source;
    bool HasFinished = false;
    bool IsDismissed = false;
};
