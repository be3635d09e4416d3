#include "platform/ui/Placement.h"
#include "platform/ui/TextConversion.h"
#include "setup/SetupApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    KeepWindowsWhole();
    return SetupApp(ToPath(QApplication::applicationDirPath())).Run();
}
