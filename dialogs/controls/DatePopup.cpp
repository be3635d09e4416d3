#include "dialogs/controls/DatePopup.h"

#include <QMouseEvent>
#include <QTimer>

#include <utility>

TDatePopup::TDatePopup(QWidget* parent, MessageTarget& target, Command command, DayNumber day, QPoint screenAnchor)
    : MonthFace(parent, day == NoDate ? Today() : day, TJulianDate::FirstDay, TJulianDate::LastDay)
    , Target(target)
    , Source(command)
{
    PlaceUnder({screenAnchor, QSize(0, 0)});
}

void TDatePopup::Finish()
{
    if (std::exchange(HasFinished, true))
        return;
    // Closed first, since the answer to the message may be a message box.
    close();
    deleteLater();
    if (!IsDismissed)
        Target.Send({.Id = WM_DATE_SELECTED, .Source = Source, .Date = HighlightedDay()});
}

void TDatePopup::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos()))
        IsDismissed = true;
    MonthFace::mousePressEvent(event);
}

void TDatePopup::hideEvent(QHideEvent*)
{
    // Through the event loop, which a pop-up that is going down with its parent does not live to see.
    QTimer::singleShot(0, this, &TDatePopup::Finish);
}
