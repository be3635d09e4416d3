#include "app/SDIDecFrame.h"

#include "app/MenusAndBars.h"
#include "dialogs/controls/PickerPopup.h"
#include "platform/ui/Placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QToolBar>

namespace {

class UserMessageEvent : public QEvent {
public:
    explicit UserMessageEvent(const UserMessage& message)
        : QEvent(static_cast<Type>(message.Id))
        , Message(message)
    {
    }

    const UserMessage Message;
};

static_assert(static_cast<int>(WM_TASK_DELETED) >= QEvent::User, "Qt keeps the lower event types for itself");

} // namespace

SDIDecFrame::SDIDecFrame(MessageTarget& receiver, std::function<bool()> canClose)
    : Receiver(receiver)
    , CanClose(std::move(canClose))
{
    // Qt would offer to hide the tool bars.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void SDIDecFrame::PostMessage(const UserMessage& message)
{
    QCoreApplication::postEvent(this, new UserMessageEvent(message));
}

// The layout of a main window leaves its menu bar out of its least width.
void SDIDecFrame::KeepMenusInReach()
{
    setMinimumWidth(std::max(layout()->totalMinimumSize().width(), MenuBarWidth(*menuBar())));
    if (!KnowsWindowPlaces())
        KeepDateCalendarInside();
}

// A desktop that does not say where windows are may have put the window anywhere on the screen, and the calendar that
// drops from a date button of the tool bar is surely whole only inside the window, below the bars.
void SDIDecFrame::KeepDateCalendarInside()
{
    int bars = menuBar()->sizeHint().height();
    for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (toolBarArea(bar) == Qt::TopToolBarArea && !bar->isHidden())
            bars += bar->sizeHint().height();
    }
    constexpr int gapToButton = 1;
    setMinimumHeight(std::max(layout()->totalMinimumSize().height(), bars + gapToButton + PickerPopup::Height));
}

bool SDIDecFrame::event(QEvent* event)
{
    // A new font or style may widen the menus.
    if (event->type() == QEvent::LayoutRequest)
        KeepMenusInReach();
    return QMainWindow::event(event);
}

void SDIDecFrame::customEvent(QEvent* event)
{
    if (const auto* posted = dynamic_cast<const UserMessageEvent*>(event))
        Receiver.Send(posted->Message);
}

void SDIDecFrame::closeEvent(QCloseEvent* event)
{
    event->setAccepted(CanClose());
}
