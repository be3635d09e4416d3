#include "app/SDIDecFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>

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

void SDIDecFrame::customEvent(QEvent* event)
{
    if (const auto* posted = dynamic_cast<const UserMessageEvent*>(event))
        Receiver.Send(posted->Message);
}

void SDIDecFrame::closeEvent(QCloseEvent* event)
{
    event->setAccepted(CanClose());
}
