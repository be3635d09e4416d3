/*
 * Follows the pointer over the bar through an event filter on the bar and on each button added to
 * it. A mouse move is turned into the action under the pointer, and when that changes, Hover sends
 * its hint to the status bar, which passes the balloon its part.
 */
#include "app/bars/TipControlBar.h"

#include "app/bars/BalloonWindow.h"
#include "app/bars/TipStatusBar.h"

#include <QActionEvent>
#include <QLayout>

TipControlBar::TipControlBar(TipStatusBar& statusBar, BalloonWindow& balloon, QWidget* parent)
    : QToolBar(parent)
    , StatusBar(statusBar)
    , Balloon(balloon)
{
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    toggleViewAction()->setVisible(false);
    Watch(*this);
}

void TipControlBar::actionEvent(QActionEvent* event)
{
    // The base class has to act first, since it creates the button that is looked up next.
    QToolBar::actionEvent(event);
    if (QWidget* button = widgetForAction(event->action()); button && event->type() == QEvent::ActionAdded)
        Watch(*button);
}

bool TipControlBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Swallowed, so that Qt's own tool tip does not appear beside the balloon.
    case QEvent::ToolTip:
        return true;
    case QEvent::MouseMove:
        EvMouseMove(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
        EvLButtonDown(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Leave:
        // Leaving a button is not enough, as the pointer may be going to its neighbour.
        if (watched == this)
            Hover(nullptr);
        break;
    default:
        break;
    }
    return QToolBar::eventFilter(watched, event);
}

void TipControlBar::Watch(QWidget& widget)
{
    // Without tracking, moves arrive only while a mouse button is held down.
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
}

QAction* TipControlBar::ButtonAt(const QMouseEvent& event) const
{
    // The slit that the style leaves after a button counts as the button, so that neighbours touch.
    const int slit = layout()->spacing();
    // The event may come from a button or from the bar, so its own coordinates cannot be compared
    // with the buttons' places.
    const QPoint point = mapFromGlobal(event.globalPosition().toPoint());
    for (QAction* action : actions()) {
        const QWidget* button = widgetForAction(action);
        if (!action->isSeparator() && button->isVisible()
            && button->geometry().adjusted(0, 0, slit, slit).contains(point))
            return action;
    }
    return nullptr;
}

void TipControlBar::EvMouseMove(const QMouseEvent& event)
{
    if (event.buttons() == Qt::NoButton)
        Hover(ButtonAt(event));
}

void TipControlBar::EvLButtonDown(const QMouseEvent& event)
{
    const QAction* button = ButtonAt(event);
    if (!button || button->isEnabled())
        Balloon.SetText({});
}

void TipControlBar::Hover(QAction* button)
{
    // Moves within one button must not hide the balloon and restart its delay.
    if (button == Hovered)
        return;
    const bool comesFromAButton = !Hovered.isNull();
    Hovered = button;
    StatusBar.SetHintText(HintTextOf(button), BalloonEnabled);
    // This has to follow SetHintText, which starts the delay. From button to button the balloon
    // changes at once; when the pointer goes to no button, the text is empty and nothing is shown.
    if (comesFromAButton)
        Balloon.ShowNow();
}
