/*
 * Starts Qt, builds the application object, opens its window and runs the event loop.
 */
#include "app/DlApp.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TitleBars.h"

#include <QApplication>

int main(int, char** argv)
{
    // Qt keeps a reference to this count, so it must outlive the application object.
    int argumentCount = 1; // The program takes no arguments.
    const QApplication application(argumentCount, argv);
    QApplication::setDesktopFileName("dayloom");
    KeepWindowsWhole();
    RedrawTitleBarsWithTheKeyboard();

    // Declared after the QApplication, so its windows are destroyed before it.
    TdlApp dayloom(DefaultSettingsFile());
    dayloom.InitInstance();
    return QApplication::exec();
}
