/*
 * Shows setup failures in a stop box over the active window and puts errno into words.
 */
#include "setup/steps/SetupError.h"

#include "platform/ui/Desktop.h"

#include <QApplication>

#include <cerrno>
#include <cstring>

void ShowSetupError(const std::string& text)
{
    Beep();
    ShowMessage(QApplication::activeWindow(), {{}, QString::fromStdString(text), BoxIcon::Stop});
}

std::string SystemReason()
{
    // strerror would describe a zero errno as a success.
    if (errno == 0)
        return "The system gave no reason.";
    return std::string(std::strerror(errno)) + ".";
}
