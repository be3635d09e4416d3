#pragma once

#include "views/core/UserMessage.h"

#include <QMainWindow>

#include <functional>

// The main window. It is the address of the user messages, and leaves every decision to the application.
class SDIDecFrame : public QMainWindow {
public:
    SDIDecFrame(MessageTarget& receiver, std::function<bool()> canClose);

    // The receiver is sent the message from the event loop.
    void PostMessage(const UserMessage& message);
    // No narrower than its menu bar needs, so that no menu is cut off or folded away, and on a desktop that does not
    // say where windows are, tall enough to hold the tool bar's date calendar below its buttons.
    void KeepMenusInReach();

protected:
    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void KeepDateCalendarInside();

    MessageTarget& Receiver;
    std::function<bool()> CanClose;
};
