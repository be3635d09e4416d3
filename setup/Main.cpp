/*
 * Starts the installer with its own program's folder as the distribution; the application object
 * must exist before that folder is asked for.
 */
#include "platform/ui/Placement.h"
#include "platform/ui/TextConversion.h"
#include "platform/ui/TitleBars.h"
#include "setup/SetupApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    KeepWindowsWhole();
    RedrawTitleBarsWithTheKeyboard();
    return SetupApp(ToPath(QApplication::applicationDirPath())).Run();
}
