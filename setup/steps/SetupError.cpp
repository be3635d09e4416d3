#include "setup/steps/SetupError.h"

#include "platform/ui/Desktop.h"

#include <QApplication>

void ShowSetupError(const std::string& text)
{
    Beep();
    ShowMessage(QApplication::activeWindow(), {{}, QString::fromStdString(text), BoxIcon::Stop});
}
